// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/FramePlan.h"

namespace zembrolle {

// Counting stops at the first frame drawn on another row or with the item landed, so that frame is
// never skipped; most <= 0 gives 0.
int framesUnchanged(const RowAt& rowAt, long drawnRow, double firstDue, double period, int most) {
  int passed = 0;
  while (passed < most) {
    const std::optional<long> row = rowAt(firstDue + passed * period);
    if (!row || *row != drawnRow) break;
    ++passed;
  }
  return passed;
}

}  // namespace zembrolle
