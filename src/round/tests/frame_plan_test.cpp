// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frames that would draw the falling item on the row it is drawn on already
// are passed over; the one that moves it, or lands it, never is.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "round/FramePlan.h"

using namespace zembrolle;

TEST(FramePlan, PassesOverFramesOnTheDrawnRowOnly) {
  constexpr double First = 2.0;
  constexpr double Period = 1.0 / 60.0;
  constexpr long Drawn = 7;
  constexpr std::optional<long> Landed;
  const struct {
    const char* name;
    std::vector<std::optional<long>> rows;  // the item's row in the frames due from `First`
    int most;
    int passed;
  } cases[] = {
      {"moves at the next frame", {8, 9}, 30, 0},
      {"moves after three frames", {7, 7, 7, 8}, 30, 3},
      {"lands while still on its row", {7, 7, Landed}, 30, 2},
      {"lands at the next frame", {Landed}, 30, 0},
      {"still for longer than the limit", std::vector<std::optional<long>>(40, 7), 30, 30},
      {"a row above counts as a move", {7, 6}, 30, 1},
      {"no frame may be passed", {7, 7}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> asked;
    const RowAt rowAt = [&](double t) {
      asked.push_back(t);
      const auto frame = static_cast<std::size_t>(std::lround((t - First) / Period));
      return frame < c.rows.size() ? c.rows[frame] : std::optional<long>(Drawn + 100);
    };
    EXPECT_EQ(framesUnchanged(rowAt, Drawn, First, Period, c.most), c.passed);
    // Only the frames up to the first one that must be drawn are looked at.
    EXPECT_LE(asked.size(), static_cast<std::size_t>(c.passed + 1));
    for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_DOUBLE_EQ(asked[i], First + static_cast<double>(i) * Period);
  }
}
