// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Line breaks and the fixed-width information line.
#include <gtest/gtest.h>

#include "shared/Text.h"

using namespace zembrolle;

// ASSERT rather than EXPECT, because reading br[1] below needs at least two characters.
TEST(Text, ACapoIsCarriageReturnThenLineFeed) {
  const QString br = ACapo();
  ASSERT_EQ(br.size(), 2);
  EXPECT_EQ(br[0].unicode(), 13);
  EXPECT_EQ(br[1].unicode(), 10);
}

TEST(Text, InfoLineIs142CharactersWithTheExerciseAtColumn53) {
  // The third row gives a 60-character pupil and a 100-character exercise, so the width and the
  // column are checked when both overflow their room, with the pupil expected cut to its first 41
  // characters.
  const struct { QString pupil, exercise; } rows[] = {
      {"", "Liv.1 - 1 LETTERA MAIUSCOLA"},
      {"Rossi Mario", "Liv.18 - 3 Numeri&Lettere minuscole & caratteri speciali"},
      {QString(60, u'x'), QString(100, u'y')},
  };
  for (const auto& row : rows) {
    const QString line = infoLine(row.pupil, row.exercise);
    EXPECT_EQ(line.size(), 142);
    EXPECT_EQ(line.indexOf("Esercizio : "), 52);  // 0-based: column 53
    EXPECT_TRUE(line.startsWith("  Alunno : " + row.pupil.left(41)));
  }
}

TEST(Text, InfoLineWithoutPupilHas41BlanksAfterTheLabel) {
  const QString line = infoLine("", "Liv.1 - 1 LETTERA MAIUSCOLA");
  // The label "  Alunno : " is 11 characters, and with 41 blanks that makes 52, the 0-based column
  // where the exercise label starts.
  EXPECT_EQ(line.left(52), "  Alunno : " + QString(41, u' '));
}
