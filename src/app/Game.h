// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole program put together: it owns the shared state, the players, the master volume, the results logs, the three
// windows and the flow between them (GameFlow), and wires them to one another.

#include <QObject>

#include <future>
#include <memory>

#include "app/GameFlow.h"
#include "audio/module/DeferredPlayers.h"
#include "audio/volume/Volume.h"
#include "content/widgets/LevelDialogHost.h"
#include "mainwindow/widgets/MainWindow.h"
#include "results/ResultsWriter.h"
#include "round/widgets/GameWindow.h"
#include "shared/GameState.h"

namespace zembrolle {

class Game : public QObject {
  Q_OBJECT
 public:
  Game();
  ~Game() override;
  // Runs the start-up and shows the main window.
  void start();
  // The window is closed: the results still being written get a short
  // while. False when the program must end at once, without destroying
  // this object: a share that hangs holds up the sending of rounds that are
  // kept on this computer, and the next start sends them.
  bool finishWriting();
  // Blocks until the results writer has nothing left to do: after
  // finishWriting, where the program ends without destroying this object.
  void waitUntilWritten() { log_.waitUntilWritten(); }
  MainWindow& mainWindow() { return *main_; }

 private:
  GameWindow& gameWindow();
  void endOfRound(const RoundRecord& record);

  GameState state_;
  DeferredPlayers players_;  // the sound module, opened after the first picture
  Volume volume_;
  // The master volume's set-up, under way on a thread of its own while the
  // windows are built; start-up takes its result where it always has.
  std::future<bool> volumeReady_;
  ResultsWriter log_;  // finishes the writes handed in when the program ends
  LevelDialogHost levels_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<GameWindow> game_;
  std::unique_ptr<GameFlow> flow_;
  class PracticeKeysView* practice_ = nullptr;  // beside the summary, on the main window
};

}  // namespace zembrolle
