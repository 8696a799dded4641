// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The course of the program between its windows: the start-up with its
// speed calibration and data-folder file, the instructions, the sound
// switch, the launch of a round and the return from it. The main window
// only says what the pupil did; what follows is decided here.

#include <QObject>

#include <cstdint>
#include <functional>

#include "shared/GameState.h"
#include "shared/Players.h"

namespace zembrolle {

class GameWindow;
class LevelDialogHost;
class MainWindow;

class GameFlow : public QObject {
  Q_OBJECT
 public:
  struct Parts {
    GameState& state;
    PlayerCommands& players;
    LevelDialogHost& levels;
    MainWindow& main;
    // The game window, loaded (with its load-time pass) on first use.
    std::function<GameWindow&()> gameWindow;
    // Master volume: set-up (false when there is no mixer) and knob movements.
    std::function<bool()> initVolume;
    std::function<void(std::int16_t)> knobMoved;
  };
  // Connects itself to the main window's buttons, menus and knob.
  explicit GameFlow(Parts parts, QObject* parent = nullptr);

  // The start-up sequence, in two halves. The first, run before the main
  // window is first shown, makes its first screen; the second loads the
  // game window with the speed calibration's passes, once the main window
  // is on the screen (a pupil sees it sooner), or before the first round
  // if that comes first. The second runs once.
  void Form_Load();
  void loadGameWindow();
  void mnuInfo_Click();
  void cmdLetItRain_Click();
  // The game window has hidden itself at the end of a round.
  void roundOver();
  // The game window takes the main window's place, size and state.
  void followMainWindow();

 private:
  void ProvaVelocita();
  void CaricaNote();
  void soundSwitched(bool on);

  Parts parts_;
  bool gameWindowLoaded_ = false;
};

}  // namespace zembrolle
