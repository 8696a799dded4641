// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zembrolle {

// The speed calibration's result, kept between 3 and 6 seconds.
constexpr double clampVelocita(double seconds) {
  if (seconds < 3) seconds = 3;
  if (seconds > 6) seconds = 6;
  return seconds;
}

}  // namespace zembrolle
