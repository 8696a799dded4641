// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calibration's result is kept between 3 and 6 seconds.
#include <gtest/gtest.h>

#include "mainwindow/Calibration.h"

using zembrolle::clampVelocita;

TEST(Calibration, ResultIsKeptBetweenThreeAndSixSeconds) {
  const struct { double measured, kept; } rows[] = {
      {0.02, 3}, {3, 3}, {4.25, 4.25}, {6, 6}, {6.01, 6}, {40, 6},
  };
  for (const auto& row : rows) EXPECT_DOUBLE_EQ(clampVelocita(row.measured), row.kept) << row.measured;
}
