// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Status-bar panels show counted seconds, errors, points and the item number.
#include <gtest/gtest.h>

#include "round/StatusBarText.h"

using namespace zembrolle;

TEST(StatusBar, CounterFormatHasFourDigitsAtLeastAndRoundsHalvesUp) {
  const struct { double value; const char* text; } rows[] = {
      {0, " 0000 "}, {7, " 0007 "}, {12.5, " 0013 "}, {2.5, " 0003 "},
      {12345, " 12345 "}, {10000, " 10000 "}, {0.25, " 0000 "},
  };
  for (const auto& row : rows) EXPECT_EQ(formatCounter(row.value), row.text) << row.value;
}

TEST(StatusBar, TenTicksShowTwoAndAHalfSecondsRoundedUp) {
  GameState state;
  StatusBarTexts texts;
  for (int i = 0; i < 10; ++i) {
    // Each tick adds a quarter second, so ten ticks reach 2.5, which shows as 0003.
    countQuarterSecond(state);
    texts = statusBarTexts(state, QTime(9, 5, 7));
  }
  EXPECT_DOUBLE_EQ(state.TempoTrascorso, 2.5);
  EXPECT_EQ(texts.seconds, "sec:  0003 ");
  // The time panel shows the QTime passed in, not the current clock.
  EXPECT_EQ(texts.time, "09:05:07");
}

TEST(StatusBar, PanelsShowTheRoundsCounters) {
  GameState state;
  state.Errori = 3;
  state.Punti = 10000;
  state.NumElemento = 7;
  const StatusBarTexts texts = statusBarTexts(state, QTime(23, 59, 59));
  EXPECT_EQ(texts.errors, "err.: 0003 ");
  EXPECT_EQ(texts.points, "punti : 10000 ");
  // The item number is printed as it is, with no zero padding.
  EXPECT_EQ(texts.item, "num. : 7");
  EXPECT_EQ(texts.time, "23:59:59");
}
