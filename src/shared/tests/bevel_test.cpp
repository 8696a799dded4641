// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bevel frame lies 8 units outside the control, light at top-left when raised.
#include <gtest/gtest.h>

#include "shared/Bevel.h"
#include "shared/Palette.h"

using namespace zembrolle;

TEST(Bevel, RaisedFrameAroundAControlAt100x100) {
  const BevelFrame f = Cornice3D(100, 100, 200, 50, true, 11);
  EXPECT_EQ(f.firstEdges[0], QLine(92, 158, 92, 92));
  EXPECT_EQ(f.firstEdges[1], QLine(92, 92, 308, 92));
  EXPECT_EQ(f.secondEdges[0], QLine(308, 92, 308, 158));
  EXPECT_EQ(f.secondEdges[1], QLine(308, 158, 92, 158));
  EXPECT_EQ(f.firstColour, palette::colour(15));
  EXPECT_EQ(f.secondColour, palette::colour(8));
  EXPECT_EQ(f.lineWidth, 11);
}

TEST(Bevel, SunkenFrameSwapsTheColours) {
  const BevelFrame f = Cornice3D(0, 0, 10, 10, false, 1);
  EXPECT_EQ(f.firstColour, palette::colour(8));
  EXPECT_EQ(f.secondColour, palette::colour(15));
}
