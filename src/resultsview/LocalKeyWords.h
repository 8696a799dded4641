// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hardest keys of a table and the sentence that tells one, as the
// keyboard panels and the family page show them. A local, simple version:
// where a shared wording of the hardest keys exists, it replaces these
// two functions and nothing else changes.

#include <QChar>
#include <QString>

#include <vector>

#include "resultsview/KeyFigures.h"

namespace zembrolle {

struct HardKey {
  QChar key;
  KeyFigures figures;
};

// A key needs this many times expected before it can be called hard: one
// slip in two tries says little.
inline constexpr int HardKeyMinExpected = 5;

// Up to `count` keys with an error rate above zero, worst rate first (then
// more errors and misses, then key order).
std::vector<HardKey> localHardestKeys(const KeyTable& table, int count);

// "Q: 7 errori su 12, di solito premi A". Errors here are the wrong keys
// and the misses, as in the rate.
QString localHardKeySentence(QChar key, const KeyFigures& figures);

// A key as a sentence names it: the space bar in words.
QString keyNameText(QChar key);

}  // namespace zembrolle
