// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue follows the numbering rule and its texts describe each level.
#include <gtest/gtest.h>

#include "content/LevelChoice.h"
#include "content/Levels.h"
#include "content/Pools.h"

using namespace zembrolle;

// Each length sets the chance of a character: one that appears once in PoolVocaliCifre, for
// example, is drawn 1 time in 15.
TEST(Levels, PoolsHaveTheirDocumentedLengths) {
  const struct { QStringView pool; qsizetype length; } rows[] = {
      {pools::PoolLettere, 47},          {pools::PoolConsonanti, 29},
      {pools::PoolVocali, 5},            {pools::PoolConsonantiCifre, 39},
      {pools::PoolVocaliCifre, 15},      {pools::PoolConsonantiCifre2, 39},
      {pools::PoolSpeciali, 24},         {pools::PoolVocaliCifreSpeciali, 39},
      {pools::PoolCompleto, 81},
  };
  for (const auto& row : rows) EXPECT_EQ(row.pool.size(), row.length) << row.pool.toString().toStdString();
}

// For each level, checks the number rule, that odd numbers are the capital levels, and that the
// text starts "Liv.n - length ". It also checks that only the positions an item uses have a pool.
TEST(Levels, EveryLevelFollowsTheNumberRuleAndItsTextNamesIt) {
  for (int n = 1; n <= 18; ++n) {
    SCOPED_TRACE(n);
    const auto level = findLevel(n);
    ASSERT_TRUE(level);
    EXPECT_EQ(levelNumber(level->kind, level->length, level->capitals), n);
    EXPECT_EQ(level->capitals, n % 2 == 1);
    const QString text = QString::fromUtf16(level->text);
    EXPECT_TRUE(text.startsWith(QString("Liv.%1 - %2 ").arg(n).arg(level->length)));
    // Capital levels describe themselves in capitals, after "Liv.n - ".
    const QString description = text.mid(text.indexOf(" - ") + 3);
    // Capital levels have a description equal to its upper-case form; lower-case levels have at
    // least one character that upper-casing changes.
    EXPECT_EQ(description == description.toUpper(), level->capitals);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(!level->pools[p].isEmpty(), p < level->length);
  }
  // Both neighbours of the valid range must give nothing.
  EXPECT_FALSE(findLevel(0));
  EXPECT_FALSE(findLevel(19));
}

TEST(LevelChoice, OptionsNameTheLevelAndTheDialogText) {
  // The first row's default options must name level 1, the level the dialog opens on.
  const struct { LevelOptions options; int level; const char* text; } rows[] = {
      {{}, 1, "Liv.1 - 1 LETTERA MAIUSCOLA"},
      {{CharacterKind::Letters, 1, false}, 2, "Liv.2 - 1 Lettera minuscola"},
      {{CharacterKind::Letters, 3, false}, 6, "Liv.6 - 3 Lettere minuscole"},
      {{CharacterKind::LettersDigitsSpecials, 2, false}, 16,
       "Liv.16 - 2 Numeri&Lettere minuscole & caratteri speciali"},
      {{CharacterKind::LettersDigits, 3, true}, 11, "Liv.11 - 3 NUMERI&LETTERE MAIUSCOLE"},
  };
  for (const auto& row : rows) {
    // A fresh state for each row, so a row cannot pass on a level left by the one before.
    GameState state;
    EXPECT_EQ(AggiornaLiv(row.options, state), QString(row.text));
    EXPECT_EQ(state.Livello, row.level);
    EXPECT_EQ(state.DescrLivello, QString(row.text));
  }
}

// Checks the count and three of the eight positions, so a caption that moves is caught.
TEST(Levels, MenuHasEightCaptionsInOrder) {
  const QStringList captions = levelMenuCaptions();
  ASSERT_EQ(captions.size(), 8);
  EXPECT_EQ(captions.front(), "Liv. 1 - LETTERE MAIUSCOLE");
  EXPECT_EQ(captions[5], "3 LettereNumeri Minus.");
  EXPECT_EQ(captions.back(), "Lettere Numeri Caratteri 2");
}
