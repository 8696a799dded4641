// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The round's course: opening, items, landings, the end and abandoning it.
#include "round_fixture.h"

#include "shared/Palette.h"

using namespace zembrolle;
using namespace zembrolle::testing;

// With Velocita 4.5 the first item falls at Passo 0.45, and each landing halves it: 0.45, 0.225,
// 0.1125 and so on, until MinimumPasso, which then repeats. All 40 items land, so Indice ends one
// past the last item, at 41.
TEST_F(RoundTest, UntouchedRoundLandsEveryItemHalvingTheSpeedDownToTheFloor) {
  activate(now);
  runToEnd();
  ASSERT_EQ(window.passoAtItemStart.size(), 40u);
  double expected = 0.45;
  for (double passo : window.passoAtItemStart) {
    EXPECT_DOUBLE_EQ(passo, expected);
    expected = std::max(expected / 2.0, Round::MinimumPasso);
  }
  EXPECT_DOUBLE_EQ(vars().Passo, Round::MinimumPasso);
  EXPECT_EQ(window.count(Player::MciEsplosione, PlayerCommand::Play), 40);
  EXPECT_EQ(window.endOfRounds, 1);
  EXPECT_EQ(window.lastCommandsAtEndOfRound, BothEffectsStopped);
  EXPECT_EQ(window.finishes, 1);
  EXPECT_EQ(window.hides, 1);
  EXPECT_EQ(state.NumElemento, 40);
  EXPECT_EQ(vars().Indice, 41);
  EXPECT_EQ(vars().Cadendo, 0);
  EXPECT_EQ(state.Punti, 0);
  EXPECT_EQ(state.Errori, 0);
}

TEST_F(RoundTest, ActivationResetsCountersAndStopsTheMusicBeforeOpeningTheEffects) {
  startWithItems({});
  // Abandoning a round first leaves Abbandono set, so the activation below must clear it.
  press(QChar(27));  // a round abandoned before this one
  runToEnd();
  // Cleared so that only the activation's own player commands are compared below.
  window.commands.clear();
  state.Errori = 5;
  state.Punti = 77;
  activate(now);
  EXPECT_EQ(state.Errori, 0);
  EXPECT_EQ(state.Punti, 0);
  EXPECT_FALSE(vars().Abbandono);
  EXPECT_EQ(vars().ColoreCorrente, palette::colour(palette::LightRed));
  const std::vector<std::pair<Player, PlayerCommand>> opening{
      {Player::Mci33, PlayerCommand::Stop},
      {Player::MciEsplosione, PlayerCommand::Open},
      {Player::MciDiscesa, PlayerCommand::Open}};
  EXPECT_EQ(window.commands, opening);
  // After activation, the only thing waiting is the opening pause.
  EXPECT_EQ(round.nextDeadline(), now + Round::OpeningPause);
}

TEST_F(RoundTest, HeaderNamesPupilAndTheLevelsText) {
  state.NomeAlunno = QString(60, u'N');
  activate(now);
  runToDeadline();
  // A 60-character name fixes both the header's length and the column where the level's label
  // starts.
  EXPECT_EQ(window.header.size(), 142);
  EXPECT_EQ(window.header.indexOf("Esercizio : "), 52);
  EXPECT_TRUE(window.header.contains("Esercizio : " + state.DescrLivello));
  EXPECT_EQ(state.EsercizioCorrente, state.DescrLivello);
  EXPECT_NEAR(round.fontSize(), 0.24 * surface::ScaleWidth, 1e-9);
}

TEST_F(RoundTest, ItemLinesPutItemNAtColumnN) {
  startWithItems({});
  // Level 5 items are three characters long. Messaggio holds 40 columns plus one item's length, 43
  // characters, with item N starting at index N-1.
  EXPECT_EQ(vars().LunElemento, 3);
  EXPECT_EQ(vars().Messaggio.size(), 43);
  EXPECT_EQ(vars().Messaggio.mid(0, 3), vars().Elementi[1]);
  // Complete items by typing them until the last one falls.
  for (int i = 1; i < 40; ++i) {
    type(vars().Elementi[i]);
    runUntil(now + Frame);
  }
  EXPECT_EQ(vars().Indice, 40);
  EXPECT_EQ(vars().Messaggio.size(), 43);
  // Item 40 fills indices 39 to 41, which leaves one trailing space at index 42.
  EXPECT_EQ(vars().Messaggio.mid(39, 3), vars().Elementi[40]);
  EXPECT_EQ(vars().Messaggio.right(1), " ");
}

TEST_F(RoundTest, EscapeDuringAFallHidesAtOnceAndEndsAtTheNextItemBoundary) {
  startWithItems({});
  runUntil(now + 0.5);
  press(QChar(27));
  // Escape counts one error and hides the window at once. The round itself only ends on the next
  // frame.
  EXPECT_EQ(window.hides, 1);
  EXPECT_EQ(state.Errori, 1);
  EXPECT_EQ(window.wrongKeys, 0);  // Escape leaves, it is no attempt at the item
  EXPECT_TRUE(vars().Abbandono);
  EXPECT_EQ(window.commands.back(), std::make_pair(Player::MciDiscesa, PlayerCommand::Stop));
  EXPECT_EQ(window.endOfRounds, 0);
  press(u'A');  // the window is hidden: no key reaches the round
  EXPECT_EQ(state.Errori, 1);
  runUntil(now + Frame);
  EXPECT_FALSE(round.running());
  EXPECT_EQ(window.endOfRounds, 1);
  EXPECT_EQ(window.lastCommandsAtEndOfRound, BothEffectsStopped);
  EXPECT_EQ(window.finishes, 1);
  EXPECT_EQ(window.hides, 1);
  EXPECT_EQ(window.count(Player::MciDiscesa, PlayerCommand::Play), 1);
  EXPECT_EQ(state.NumElemento, 1);
}

TEST_F(RoundTest, EscapeDuringAnExplosionLetsItFinishThenEndsTheRound) {
  startWithItems({});
  while (window.count(Player::MciEsplosione, PlayerCommand::Play) == 0) runUntil(now + Frame);
  press(QChar(27));
  EXPECT_EQ(window.hides, 1);
  runUntil(now + 0.5);
  EXPECT_TRUE(round.running());  // still exploding, out of sight
  runUntil(now + 1.2);
  EXPECT_FALSE(round.running());
  // Once as the explosion ends, once more as the round closes.
  EXPECT_EQ(window.count(Player::MciEsplosione, PlayerCommand::Stop), 2);
  EXPECT_EQ(window.endOfRounds, 1);
  EXPECT_EQ(window.lastCommandsAtEndOfRound, BothEffectsStopped);
}

TEST_F(RoundTest, KeysDuringTheFirstOpeningAreNotHandled) {
  activate(now);
  type("ABC");
  press(QChar(27));
  EXPECT_EQ(state.Errori, 0);
  EXPECT_FALSE(vars().Abbandono);
  // Before the first opening pause has run, the surface is disabled and every key is dropped.
  EXPECT_FALSE(round.surfaceEnabled());
}

TEST_F(RoundTest, EscapeDuringALaterOpeningEndsWithoutItemsOrRecord) {
  startWithItems({});
  press(QChar(27));
  runToEnd();
  ASSERT_EQ(window.endOfRounds, 1);
  window.commands.clear();

  activate(now);
  press(u'Q');  // before the first item: nothing is expected
  press(QChar(27));
  // Activation reset the count, so these two errors are the Q, which came when nothing was
  // expected, and the Escape.
  EXPECT_EQ(state.Errori, 2);
  runToEnd();
  EXPECT_EQ(window.endOfRounds, 1);  // not called again
  EXPECT_EQ(window.finishes, 2);
  EXPECT_EQ(window.count(Player::MciDiscesa, PlayerCommand::Play), 0);
  EXPECT_EQ(vars().Cadendo, 0);
}

TEST_F(RoundTest, EscapeBeforeTheFirstItemRecordsNoProgressFromTheRoundBefore) {
  // A round in which nothing fell must not inherit the last round's item number.
  startWithItems({});
  runToEnd();
  ASSERT_EQ(state.NumElemento, 40);
  // Reset so that the count below belongs to the next round alone.
  window.endOfRounds = 0;

  activate(now);
  runToDeadline();  // the opening pause: the round is prepared
  press(QChar(27));
  runToEnd();
  EXPECT_EQ(window.endOfRounds, 1);
  // No item fell in this round, so the item number is zero rather than the previous round's 40.
  EXPECT_EQ(state.NumElemento, 0);
}

TEST_F(RoundTest, LoadPassPreparesTheRoundButNothingFallsNorIsRecorded) {
  state.Messaggio.clear();
  loadPass();
  EXPECT_FALSE(round.running());
  EXPECT_FALSE(round.surfaceEnabled());
  EXPECT_EQ(window.header.size(), 142);
  EXPECT_DOUBLE_EQ(vars().Passo, 0.45);
  EXPECT_EQ(window.endOfRounds + window.finishes + window.hides, 0);
  // No items were built, so the first item slot stays empty.
  EXPECT_TRUE(vars().Elementi[1].isEmpty());
}

TEST_F(RoundTest, SpeedWithoutCalibrationIsHalf) {
  state.Velocita = 0;
  loadPass();
  // Velocita 4.5 gives Passo 0.45 and Velocita 0.5 gives 0.05. A zero Velocita falls back to 0.5
  // rather than giving a speed of nothing.
  EXPECT_DOUBLE_EQ(vars().Passo, 0.5);
}

TEST_F(RoundTest, NoLevelShowsTheMessageAndPlaysNothing) {
  state.Livello = 0;
  activate(now);
  runToEnd();
  EXPECT_EQ(window.noLevelMessages, 1);
  EXPECT_EQ(window.hides, 1);
  // Without a level the window hides and the round finishes, but no end of round is reported.
  EXPECT_EQ(window.endOfRounds, 0);
  EXPECT_EQ(window.finishes, 1);
  EXPECT_EQ(window.count(Player::MciDiscesa, PlayerCommand::Play), 0);
}

TEST_F(RoundTest, TheSameSeedGivesTheSameItems) {
  activate(now);
  runToDeadline();
  const auto first = vars().Elementi;
  press(QChar(27));
  runToEnd();
  activate(now);
  runToDeadline();
  // The fixture's seed source always returns 42, so two rounds draw the same items.
  EXPECT_EQ(vars().Elementi, first);
}
