// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A key's figures written down by hand, for the tests of what is drawn and
// said from them.

#include <QChar>

#include <initializer_list>
#include <utility>

#include "resultsview/KeyFigures.h"

namespace zembrolle::testing {

// Expected `expected` times, typed right `right` of them (the rest missed),
// after `errors` wrong keys in all, in `millisSum` milliseconds in all;
// `instead`: the keys typed instead and how often.
inline KeyFigures figures(int expected, int right, int errors, qint64 millisSum = 0,
                          std::initializer_list<std::pair<QChar, int>> instead = {}) {
  KeyFigures f;
  f.expected = expected;
  f.right = right;
  f.missed = expected - right;
  f.errors = errors;
  f.millisSum = millisSum;
  for (const auto& [key, n] : instead) f.typedInstead[key] = n;
  return f;
}

}  // namespace zembrolle::testing
