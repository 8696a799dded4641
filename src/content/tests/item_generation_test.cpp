// Items are drawn from the level's pools, in the level's case, one draw per character.
#include <gtest/gtest.h>

#include <QHash>

#include "content/ItemGeneration.h"
#include "content/Levels.h"
#include "content/Pools.h"
#include "state/Palette.h"

using namespace zembrolle;

namespace {

GameState stateFor(int level) {
  GameState state;
  state.Livello = level;
  state.NumeroElementi = 40;
  return state;
}

// Draws `rounds` rounds of a level and counts every character produced.
QHash<QChar, int> characterCounts(int level, int rounds, int position = -1) {
  QHash<QChar, int> counts;
  UniformRandom random(12345);
  GameState state = stateFor(level);
  for (int r = 0; r < rounds; ++r) {
    EXPECT_TRUE(Preparalettere(state, random));
    for (int i = 1; i <= 40; ++i) {
      const QString& item = state.Elementi[i];
      for (int p = 0; p < item.size(); ++p)
        if (position < 0 || p == position) ++counts[item[p]];
    }
  }
  return counts;
}

QChar lowered(QChar c) { return (c >= u'A' && c <= u'Z') ? c.toLower() : c; }

}  // namespace

TEST(ItemGeneration, EveryCharacterComesFromItsPositionsPoolInTheLevelsCase) {
  for (int n = 1; n <= 18; ++n) {
    SCOPED_TRACE(n);
    const Level level = *findLevel(n);
    UniformRandom random(static_cast<std::uint32_t>(n));
    GameState state = stateFor(n);
    for (int round = 0; round < 20; ++round) {
      ASSERT_TRUE(Preparalettere(state, random));
      for (int i = 1; i <= 40; ++i) {
        const QString& item = state.Elementi[i];
        ASSERT_EQ(item.size(), level.length);
        EXPECT_EQ(state.Colori[i], palette::colour(palette::White));
        for (int p = 0; p < item.size(); ++p) {
          QString allowed;
          for (QChar c : level.pools[p]) allowed += level.capitals ? c : lowered(c);
          EXPECT_TRUE(allowed.contains(item[p])) << item.toStdString();
        }
      }
    }
  }
}

TEST(ItemGeneration, UsesExactlyOneDrawPerCharacter) {
  for (int n : {1, 4, 11, 18}) {
    UniformRandom used(99), reference(99);
    GameState state = stateFor(n);
    ASSERT_TRUE(Preparalettere(state, used));
    for (int k = 0; k < 40 * findLevel(n)->length; ++k) reference.next();
    EXPECT_EQ(used.next(), reference.next()) << "level " << n;
  }
}

TEST(ItemGeneration, TheSameSeedReplaysTheSameRound) {
  UniformRandom a(7), b(7);
  GameState first = stateFor(17), second = stateFor(17);
  Preparalettere(first, a);
  Preparalettere(second, b);
  EXPECT_EQ(first.Elementi, second.Elementi);
}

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

TEST(ItemGeneration, LowerCaseLevelsLeaveSymbolsAndAccentedLettersAsDrawn) {
  const auto counts = characterCounts(14, 500);
  for (QChar c : QStringView(u"£°èé*ù")) EXPECT_GT(counts[c], 0) << QString(c).toStdString();
  for (QChar c = u'A'; c <= u'Z'; c = QChar(c.unicode() + 1)) EXPECT_EQ(counts[c], 0);
  const auto third = characterCounts(18, 200, 2);
  for (auto it = third.begin(); it != third.end(); ++it)
    EXPECT_TRUE(pools::PoolSpeciali.contains(it.key())) << QString(it.key()).toStdString();
}

TEST(ItemGeneration, NoLevelLeavesItemsAndColoursUntouched) {
  for (int n : {0, 19, -1}) {
    GameState state = stateFor(n);
    state.Elementi[1] = "OLD";
    state.Colori[1] = 42;
    UniformRandom random;
    EXPECT_FALSE(Preparalettere(state, random));
    EXPECT_EQ(state.Elementi[1], "OLD");
    EXPECT_EQ(state.Colori[1], 42u);
  }
}

TEST(ItemGeneration, EntriesAboveTheRoundKeepTheirContents) {
  GameState state = stateFor(3);
  state.Elementi[41] = "KEEP";
  state.Elementi[0] = "ZERO";
  UniformRandom random;
  ASSERT_TRUE(Preparalettere(state, random));
  EXPECT_EQ(state.Elementi[41], "KEEP");
  EXPECT_EQ(state.Elementi[0], "ZERO");
  EXPECT_EQ(state.Elementi[40].size(), 2);
}
