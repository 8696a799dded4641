// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The palette follows the bit rule, with the two greys as exceptions.
#include <gtest/gtest.h>

#include "shared/Palette.h"

using zembrolle::palette::colour;

TEST(Palette, MatchesTheBitRuleAndTheTwoGreys) {
  struct Row { int index, r, g, b; };
  const Row rows[] = {
      {0, 0, 0, 0},       {1, 0, 0, 128},     {2, 0, 128, 0},     {3, 0, 128, 128},
      {4, 128, 0, 0},     {5, 128, 0, 128},   {6, 128, 128, 0},   {7, 192, 192, 192},
      {8, 128, 128, 128}, {9, 0, 0, 255},     {10, 0, 255, 0},    {11, 0, 255, 255},
      {12, 255, 0, 0},    {13, 255, 0, 255},  {14, 255, 255, 0},  {15, 255, 255, 255},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(colour(row.index), qRgb(row.r, row.g, row.b));
  }
}
