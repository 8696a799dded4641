// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing an item's characters completes it, scores and speeds the game up.
#include "round_fixture.h"

#include <cmath>

#include "shared/Palette.h"

using namespace zembrolle;
using namespace zembrolle::testing;

TEST_F(RoundTest, BacTypedWithOneWrongKeyCompletesWithOneError) {
  startWithItems({"BAC"});
  runUntil(now + 0.3);
  const int worth = vars().PuntiColpo;
  ASSERT_GT(worth, 0);
  type("BXAC");
  EXPECT_EQ(state.Errori, 1);
  EXPECT_EQ(window.wrongKeys, 1);    // the window shakes the item once
  EXPECT_EQ(window.completions, 1);  // and bursts it
  EXPECT_EQ(state.Punti, worth);
  EXPECT_EQ(vars().Cadendo, 0);
  EXPECT_FALSE(vars().InGioco);
  EXPECT_EQ(vars().Colori[1], palette::colour(palette::LightRed));
  EXPECT_NEAR(vars().Passo, 0.45 * 1.1 * 1.1 * 1.1, 1e-12);
  runUntil(now + Frame);
  EXPECT_EQ(vars().Indice, 2);  // the next item falls at once
  EXPECT_EQ(window.count(Player::MciDiscesa, PlayerCommand::Stop), 1);
}

TEST_F(RoundTest, MatchingIgnoresCaseAccentedLettersIncluded) {
  const struct { QString item; QString keys; } rows[] = {
      {"A", "a"}, {"a", "A"}, {"è", "È"}, {"È", "è"}, {"°", "°"}, {"ù", "Ù"},
  };
  for (const auto& row : rows) {
    GameState fresh;
    state = fresh;
    state.Velocita = 4.5;
    state.Livello = 1;
    state.Messaggio = "x";
    startWithItems({row.item});
    type(row.keys);
    EXPECT_EQ(state.Errori, 0) << row.item.toStdString();
    EXPECT_EQ(vars().Cadendo, 0) << row.item.toStdString();
    press(QChar(27));
    runToEnd();
  }
}

TEST_F(RoundTest, EveryCorrectKeyMultipliesTheSpeedByTheItemLengthsShare) {
  const struct { int level; double perItem; } rows[] = {{1, 1.3}, {3, 1.15 * 1.15}, {5, 1.331}};
  for (const auto& row : rows) {
    state.Livello = row.level;
    startWithItems({});
    const double before = vars().Passo;
    type(vars().Elementi[1]);
    EXPECT_NEAR(vars().Passo, before * row.perItem, 1e-12) << row.level;
    press(QChar(27));
    runToEnd();
  }
}

TEST_F(RoundTest, PointsAreWorthMoreTheHigherTheItemStillIs) {
  startWithItems({"ABC", "DEF"});
  runUntil(now + 0.2);
  const int early = vars().PuntiColpo;
  type("ABC");
  runUntil(now + Frame);
  runUntil(now + 1.5);
  const int late = vars().PuntiColpo;
  EXPECT_GT(early, late);
  // Near the top it is about 2 x Passo x ScaleHeight.
  EXPECT_NEAR(early, 2 * 0.45 * surface::ScaleHeight, 2.0);
  type("DEF");
  EXPECT_EQ(state.Punti, early + late);
}

TEST_F(RoundTest, KeysWithNothingExpectedAreErrors) {
  startWithItems({"K"});
  type("K");       // completes the item
  type("KK");      // past its end: nothing is expected until the next item
  EXPECT_EQ(state.Errori, 2);
  EXPECT_EQ(window.wrongKeys, 0);  // no item to shake
  EXPECT_EQ(window.completions, 1);
  EXPECT_EQ(state.Punti, vars().PuntiColpo);
}

TEST_F(RoundTest, KeyCompletingALandedItemDuringItsExplosionStillScores) {
  startWithItems({"Q"});
  while (window.count(Player::MciEsplosione, PlayerCommand::Play) == 0) runUntil(now + Frame);
  const int worth = vars().PuntiColpo;
  const double passo = vars().Passo;
  runUntil(now + 0.3);
  type("q");
  EXPECT_EQ(state.Punti, worth);
  EXPECT_EQ(window.completions, 0);  // it explodes already: no burst over it
  EXPECT_DOUBLE_EQ(vars().Passo, passo * 1.3);
  runUntil(now + 1.3);  // the explosion goes on to its end, then the landing halves the speed
  EXPECT_EQ(window.count(Player::MciEsplosione, PlayerCommand::Stop), 1);
  EXPECT_DOUBLE_EQ(window.passoAtItemStart.back(), passo * 1.3 / 2);
}
