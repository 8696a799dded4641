// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A property every input must keep: its breach stops the fuzzer there, with
// the input that broke it.

#include <cstdlib>

inline void check(bool holds) {
  if (!holds) std::abort();
}
