// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitted panels keep their proportions and add up to the bar's width.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "round/PanelFitting.h"

using namespace zembrolle;

TEST(PanelFitting, PanelsFillTheBarAndKeepTheInnerProportions) {
  const struct { PanelWidths widths; double window, bar; } rows[] = {
      {{1500, 1300, 1500, 1500, 1700, 1300}, 11900, 11660},
      {{1000, 1000, 1000, 1000, 1000, 1000}, 6000, 5000},
      {{2000, 500, 700, 900, 1100, 3000}, 20000, 19800},
  };
  for (const auto& row : rows) {
    PanelWidths w = row.widths;
    fitPanelWidths(w, row.window, row.bar);
    EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), row.bar, 1e-3);
    // Inner panels scale by W / (0.99 x sum of the design widths).
    const double scale = row.window / (0.99 * std::accumulate(row.widths.begin(), row.widths.end(), 0.0));
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(w[i], row.widths[i] * scale, 1e-2) << i;
    EXPECT_NEAR(w[0] - row.widths[0] * scale, w[5] - row.widths[5] * scale, 1e-2);
  }
}

TEST(PanelFitting, WidthsAreKeptAsTheBarRoundsThem) {
  PanelWidths w{1500, 1300, 1500, 1500, 1700, 1300};
  const auto pixels = [](double t) { return std::round(t / 15.0) * 15.0; };
  fitPanelWidths(w, 11900, 11660, pixels);
  for (double width : w) EXPECT_EQ(std::fmod(width, 15.0), 0.0);
  EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 11660, 3 * 15.0);
}
