// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An independent reference for the knob's value: the exact quotient of
// position × maximum by 150 in integers, rounded half to even by looking at
// the remainder, with no floating point involved.

#include <cstdint>

namespace zembrolle::testing {

inline std::int64_t exactKnobValue(std::int64_t position, std::int64_t maximum) {
  const std::int64_t product = position * maximum;
  std::int64_t quotient = product / 150;
  std::int64_t remainder = product % 150;
  if (remainder < 0) {  // make the quotient the floor, the remainder 0..149
    quotient -= 1;
    remainder += 150;
  }
  if (remainder * 2 > 150 || (remainder * 2 == 150 && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

}  // namespace zembrolle::testing
