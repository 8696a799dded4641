// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game window as the program sets it up for a pupil at level 1, with
// silent players and a time the test moves: `load()` makes the window's
// load-time pass, then fills `Messaggio` as the instructions do.

#include <QString>

#include <memory>

#include "round/widgets/GameWindow.h"
#include "shared/GameState.h"
#include "testsupport/FakePlayers.h"
#include "testsupport/VirtualWindowTime.h"

namespace zembrolle::test {

struct GameWindowRig {
  GameWindowRig() {
    state.Velocita = 3;
    state.Livello = 1;
    state.NomeAlunno = QStringLiteral("Gialli Eva");
    state.DescrLivello = QStringLiteral("Liv.1 - 1 LETTERA MAIUSCOLA");
    QObject::connect(&window, &GameWindow::roundClosing, [this] { ++endOfRounds; });
  }
  void load() {
    window.loadPass();
    state.Messaggio = QStringLiteral("START per iniziare!");
  }

  GameState state;
  SilentPlayers players;
  std::shared_ptr<VirtualWindowTime> time = std::make_shared<VirtualWindowTime>();
  GameWindow window{state, players, time};
  int endOfRounds = 0;  // times the window said the round was closing
};

}  // namespace zembrolle::test
