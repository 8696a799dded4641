// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Items are drawn from the level's pools, in the level's case, one draw per character.
#include <gtest/gtest.h>

#include <QHash>

#include "content/ItemGeneration.h"
#include "content/Levels.h"
#include "content/Pools.h"

using namespace zembrolle;

namespace {

// Draws `rounds` rounds of a level and counts every character produced.
QHash<QChar, int> characterCounts(int level, int rounds, int position = -1) {
  // Keyed by the character as produced, after any lowering, so upper and lower case are counted
  // apart.
  QHash<QChar, int> counts;
  // The fixed seed makes every count the same on each run, so the tolerances below cannot fail by
  // chance from one run to the next.
  UniformRandom random(12345);
  for (int r = 0; r < rounds; ++r) {
    const auto items = Preparalettere(level, 40, random);
    EXPECT_TRUE(items);
    // Stops early so that a missing level gives one failure, not a dereference of an empty
    // optional.
    if (!items) return counts;
    for (const QString& item : *items) {
      for (int p = 0; p < item.size(); ++p)
        if (position < 0 || p == position) ++counts[item[p]];
    }
  }
  return counts;
}

// Lowers the same characters as lowerAsciiLetter, A to Z only, so accented letters and symbols in
// the pools stay allowed exactly as drawn.
QChar lowered(QChar c) { return (c >= u'A' && c <= u'Z') ? c.toLower() : c; }

}  // namespace

TEST(ItemGeneration, EveryCharacterComesFromItsPositionsPoolInTheLevelsCase) {
  for (int n = 1; n <= 18; ++n) {
    SCOPED_TRACE(n);
    const Level level = *findLevel(n);
    // Each level gets its own seed, so the levels do not all replay the same draws.
    UniformRandom random(static_cast<std::uint32_t>(n));
    for (int round = 0; round < 20; ++round) {
      const auto items = Preparalettere(n, 40, random);
      ASSERT_TRUE(items);
      for (const QString& item : *items) {
        ASSERT_EQ(item.size(), level.length);
        for (int p = 0; p < item.size(); ++p) {
          QString allowed;
          // The allowed set is the position's pool in the level's case. Position p must draw only
          // from pools[p].
          for (QChar c : level.pools[p]) allowed += level.capitals ? c : lowered(c);
          EXPECT_TRUE(allowed.contains(item[p])) << item.toStdString();
        }
      }
    }
  }
}

// After one round the generator must stand exactly where 40 * length draws leave it. Level 11, for
// example, has length 3, so the reference advances 120 draws and the next values must match.
TEST(ItemGeneration, UsesExactlyOneDrawPerCharacter) {
  for (int n : {1, 4, 11, 18}) {
    UniformRandom used(99), reference(99);
    ASSERT_TRUE(Preparalettere(n, 40, used));
    for (int k = 0; k < 40 * findLevel(n)->length; ++k) reference.next();
    EXPECT_EQ(used.next(), reference.next()) << "level " << n;
  }
}

TEST(ItemGeneration, TheSameSeedReplaysTheSameRound) {
  UniformRandom a(7), b(7);
  EXPECT_EQ(Preparalettere(17, 40, a), Preparalettere(17, 40, b));
}

// Expects each of J, K, W, X and Y to come at about half the mean count of the other 21 letters,
// within 0.08.
TEST(ItemGeneration, RareLettersOfLevelOneComeHalfAsOften) {
  const auto counts = characterCounts(1, 2000);  // 80000 letters
  double common = 0;
  for (QChar c : QStringView(u"ABCDEFGHILMNOPQRSTUVZ")) common += counts[c];
  common /= 21;
  for (QChar c : QStringView(u"JKWXY")) {
    const double ratio = counts[c] / common;
    EXPECT_NEAR(ratio, 0.5, 0.08) << QString(c).toStdString();
  }
}

// Level 7 has a single position drawn from the 39-character consonant-and-digit pool. The test
// expects no vowels and a digit share of 10/39, within 0.01.
TEST(ItemGeneration, LevelSevenGivesNoVowelsAndAboutTenDigitsInThirtyNine) {
  const auto counts = characterCounts(7, 1000);
  int digits = 0, total = 0;
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    EXPECT_FALSE(QStringView(u"AEIOU").contains(it.key()));
    total += it.value();
    if (it.key().isDigit()) digits += it.value();
  }
  EXPECT_NEAR(static_cast<double>(digits) / total, 10.0 / 39.0, 0.01);
}

// Level 14 is lower case. No A to Z may appear, while symbols and accented letters still must.
// Position 2 of level 18 must come only from PoolSpeciali.
TEST(ItemGeneration, LowerCaseLevelsLeaveSymbolsAndAccentedLettersAsDrawn) {
  const auto counts = characterCounts(14, 500);
  for (QChar c : QStringView(u"£°èé*ù")) EXPECT_GT(counts[c], 0) << QString(c).toStdString();
  for (QChar c = u'A'; c <= u'Z'; c = QChar(c.unicode() + 1)) EXPECT_EQ(counts[c], 0);
  const auto third = characterCounts(18, 200, 2);
  for (auto it = third.begin(); it != third.end(); ++it)
    EXPECT_TRUE(pools::PoolSpeciali.contains(it.key())) << QString(it.key()).toStdString();
}

// For 0, 19 and -1 the generator's next value must equal that of an untouched twin, which proves
// no draw was made.
TEST(ItemGeneration, NoLevelGivesNoItemsAndDrawsNothing) {
  for (int n : {0, 19, -1}) {
    UniformRandom random(5), reference(5);
    EXPECT_FALSE(Preparalettere(n, 40, random));
    EXPECT_EQ(random.next(), reference.next()) << "level " << n;
  }
}

// Uses the default seed. Level 3 gives exactly 40 items of two characters each.
TEST(ItemGeneration, GivesExactlyTheRoundsItems) {
  UniformRandom random;
  const auto items = Preparalettere(3, 40, random);
  ASSERT_TRUE(items);
  EXPECT_EQ(items->size(), 40u);
  EXPECT_EQ(items->back().size(), 2);
}
