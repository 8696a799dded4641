// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitted panels keep their proportions and add up to the bar's width.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "round/PanelFitting.h"

using namespace zembrolle;

TEST(PanelFitting, PanelsFillTheBarAndKeepTheInnerProportions) {
  // Inner panels grow by the window's width over 0.99 of the design widths'
  // sum (11900 / 8712 in the first row); the outer two share what is left
  // of the bar, growing or shrinking alike.
  const struct { PanelWidths design; double window, bar; PanelWidths fitted; } rows[] = {
      {{1500, 1300, 1500, 1500, 1700, 1300}, 11900, 11660,
       {1868.797, 1775.712, 2048.898, 2048.898, 2322.084, 1595.611}},
      {{1000, 1000, 1000, 1000, 1000, 1000}, 6000, 5000,
       {479.798, 1010.101, 1010.101, 1010.101, 1010.101, 479.798}},
      {{2000, 500, 700, 900, 1100, 3000}, 20000, 19800,
       {4726.312, 1231.831, 1724.563, 2217.295, 2710.027, 7189.973}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.window);
    PanelWidths w = row.design;
    fitPanelWidths(w, row.window, row.bar);
    for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], row.fitted[i], 1e-3) << i;
    EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), row.bar, 1e-3);
  }
}

TEST(PanelFitting, WidthsAreKeptAsTheBarRoundsThem) {
  PanelWidths w{1500, 1300, 1500, 1500, 1700, 1300};
  const auto pixels = [](double t) { return std::round(t / 15.0) * 15.0; };
  fitPanelWidths(w, 11900, 11660, pixels);
  for (double width : w) EXPECT_EQ(std::fmod(width, 15.0), 0.0);
  EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 11660, 3 * 15.0);
}
