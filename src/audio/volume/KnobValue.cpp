// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/volume/KnobValue.h"

#include <cmath>
#include <limits>

namespace zembrolle {

namespace {

double roundHalfToEven(double x) {
  const double below = std::floor(x);
  const double fraction = x - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace

std::optional<std::int32_t> valueForKnobPosition(std::int16_t nPosition, std::int32_t maximum) {
  const std::int64_t product = std::int64_t{nPosition} * maximum;
  if (product < std::numeric_limits<std::int32_t>::min() ||
      product > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  // A 32-bit product divided by 150 is exact enough in a double for a tie to
  // show as exactly .5, so the rounding below sees the true halves.
  const double quotient = static_cast<double>(product) / KnobFullScale;
  return static_cast<std::int32_t>(roundHalfToEven(quotient));
}

}  // namespace zembrolle
