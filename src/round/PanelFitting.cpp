// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/PanelFitting.h"

namespace zembrolle {

void fitPanelWidths(PanelWidths& widths, double windowWidth, double barWidth,
                    const std::function<double(double)>& readBack) {
  double sum = 0;
  // Dividing by this sum of 0.99 times each width makes the new widths total windowWidth / 0.99
  // while keeping their ratios.
  for (double w : widths) sum += w * 0.99;
  double total = 0;
  for (double& w : widths) {
    w = readBack(static_cast<float>(windowWidth * w) / sum);
    total += w;
  }
  // The gap between the bar and the read-back total, which may be negative, is split evenly
  // between the two outer panels.
  const double share = (barWidth - total) / 2.0;
  widths.front() = readBack(widths.front() + share);
  widths.back() = readBack(widths.back() + share);
}

}  // namespace zembrolle
