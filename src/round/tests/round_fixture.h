// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A round driven by a virtual clock, with a game window and players that
// record what the round's outlet asks of them after every call.

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

#include "round/Round.h"
#include "round/RoundOutlet.h"
#include "round/Surface.h"

namespace zembrolle::testing {

struct RecordingWindow : RoundListener, PlayerCommands {
  const Round* round = nullptr;
  QString header;
  int hides = 0, noLevelMessages = 0, endOfRounds = 0, finishes = 0, wrongKeys = 0, completions = 0;
  std::vector<std::pair<Player, PlayerCommand>> commands;
  std::vector<double> passoAtItemStart;  // Passo each time the falling tune starts
  // The last two commands the players had when the round said it was over.
  std::vector<std::pair<Player, PlayerCommand>> lastCommandsAtEndOfRound;

  void setHeader(const QString& line) override { header = line; }
  void hideWindow() override { ++hides; }
  void showNoLevelMessage() override { ++noLevelMessages; }
  void showWrongKey() override { ++wrongKeys; }
  void showItemCompleted() override { ++completions; }
  void endOfRound() override {
    ++endOfRounds;
    lastCommandsAtEndOfRound.assign(commands.end() - std::min<std::ptrdiff_t>(2, std::ssize(commands)),
                                    commands.end());
  }
  void roundFinished() override { ++finishes; }
  void send(Player p, PlayerCommand c) override {
    commands.emplace_back(p, c);
    if (p == Player::MciDiscesa && c == PlayerCommand::Play) passoAtItemStart.push_back(round->variables().Passo);
  }
  int count(Player p, PlayerCommand c) const {
    int n = 0;
    for (const auto& [player, command] : commands) n += (player == p && command == c);
    return n;
  }
};

// What the players hear as the round closes: no effect goes on under the summary.
inline const std::vector<std::pair<Player, PlayerCommand>> BothEffectsStopped = {
    {Player::MciDiscesa, PlayerCommand::Stop}, {Player::MciEsplosione, PlayerCommand::Stop}};

class RoundTest : public ::testing::Test {
 protected:
  static constexpr double Frame = 1.0 / 60.0;

  RoundTest() {
    window.round = &round;
    state.Velocita = 4.5;  // Passo 0.45
    state.Livello = 5;
    state.NomeAlunno = QStringLiteral("Rossi Mario");
    state.DescrLivello = QStringLiteral("Liv.5 - 3 LETTERE MAIUSCOLE");
    state.Messaggio = QStringLiteral("START per iniziare!\r\n");  // the instructions were shown
  }

  // Calls the round, then hands what happened to the outlet, as the game window does.
  void advance(double at) {
    round.advance(at);
    deliver();
  }
  void press(QChar typed) {
    round.keyPressed(typed);
    deliver();
  }
  void activate(double at) {
    round.activate(at);
    deliver();
  }
  void loadPass() {
    round.loadPass();
    deliver();
  }
  void deliver() { outlet.deliver(round.takeEvents()); }

  // Advances the virtual clock frame by frame until `until` (inclusive).
  void runUntil(double until) {
    while (now + Frame <= until + 1e-9) {
      now += Frame;
      advance(now);
    }
  }
  // Frames until the round has finished (bounded, so a fault cannot hang a test).
  void runToEnd() {
    for (int i = 0; i < 60 * 60 * 10 && round.running(); ++i) {
      now += Frame;
      advance(now);
    }
    ASSERT_FALSE(round.running());
  }
  // Moves the clock to the end of the current timed phase and runs it.
  void runToDeadline() {
    ASSERT_TRUE(round.nextDeadline());
    now = *round.nextDeadline();
    advance(now);
  }
  // Starts a round with its items replaced by `items` once they are built;
  // returns with the first item's first frame drawn.
  void startWithItems(const std::vector<QString>& items) {
    replacements = items;
    activate(now);
    runToDeadline();  // the opening pause: items are built now
    runToDeadline();  // the pause before the first item
  }
  void type(const QString& keys) {
    for (QChar c : keys) press(c);
  }

  const RoundVariables& vars() const { return round.variables(); }

  GameState state;
  UniformRandom random;
  RecordingWindow window;
  // Items that replace the first ones built for the next round.
  std::vector<QString> replacements;
  Round round{state, random, [] { return 42u; },
              [this](int level, int count, UniformRandom& r) {
                auto items = Preparalettere(level, count, r);
                if (items)
                  for (std::size_t i = 0; i < replacements.size() && i < items->size(); ++i)
                    (*items)[i] = replacements[i];
                replacements.clear();
                return items;
              }};
  RoundOutlet outlet{window, window};
  double now = 1000.0;
};

}  // namespace zembrolle::testing
