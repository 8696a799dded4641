// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Game.h"

#include <QCoreApplication>

#include "app/AfterFirstPaint.h"
#include "app/KeyboardMenu.h"
#include "audio/volume/SystemMixer.h"
#include "content/Levels.h"
#include "mainwindow/widgets/CitySurface.h"
#include "results/Chiusura.h"
#include "results/FileResultsLog.h"
#include "round/PracticeKeys.h"
#include "round/keyboard/KeyboardSetting.h"
#include "round/widgets/PracticeKeysView.h"
#include "shared/Trace.h"

namespace zembrolle {

Game::Game()
    : volume_(makeSystemMixer()), log_(std::make_unique<FileResultsLog>()), levels_(state_) {
  // Opening the system mixer (through ALSA, often a sound server) takes tens
  // of milliseconds of waiting and touches no window: it runs beside the
  // building of the windows.
  volumeReady_ = std::async(std::launch::async, [this] { return volume_.InizializzaVolume(); });
  main_ = std::make_unique<MainWindow>(levelMenuCaptions());
  flow_ = std::make_unique<GameFlow>(GameFlow::Parts{
      state_, players_, levels_, *main_, [this]() -> GameWindow& { return gameWindow(); },
      [this] { return volumeReady_.valid() ? volumeReady_.get() : volume_.InizializzaVolume(); },
      [this](std::int16_t position) { volume_.Knob2_PositionChanged(position); }});
  connect(main_.get(), &MainWindow::quitRequested, qApp, &QCoreApplication::quit);
  practice_ = new PracticeKeysView(main_->surface());
  // The keys go with the summary they stand beside: the instructions take
  // its place, the next round's summary brings its own keys, and a start
  // that is refused leaves both as they were.
  connect(main_.get(), &MainWindow::infoClicked, practice_, &PracticeKeysView::clear);
  addKeyboardMenu(*main_, loadKeyboardMode(), [this](KeyboardMode mode) {
    saveKeyboardMode(mode);
    gameWindow().setKeyboardMode(mode);
  });
  connect(&levels_, &LevelDialogHost::infoLineChanged, this, [this](const QString& line) {
    main_->setInfoLine(line);
    gameWindow().setInfoLine(line);
  });
}

Game::~Game() = default;

GameWindow& Game::gameWindow() {
  if (!game_) {
    // The game window's load-time pass has always found the level dialog
    // loaded: start-up leaves it so, with level 1 set.
    levels_.load();
    game_ = std::make_unique<GameWindow>(state_, players_);
    game_->setWindowIcon(main_->windowIcon());
    connect(game_.get(), &GameWindow::roundClosing, this, &Game::endOfRound);
    game_->setKeyboardMode(loadKeyboardMode());
    connect(game_.get(), &GameWindow::roundOver, flow_.get(), &GameFlow::roundOver);
    game_->loadPass();
  }
  return *game_;
}

void Game::endOfRound(const RoundRecord& record) {
  CHIUSURA(1, state_, *main_, log_, systemWallClock, record);
  practice_->showKeys(practiceKeys(record.items));
}

void Game::start() {
  // The game window, the sound module and what the players do at start-up
  // (reading the soundfont, opening the sound device) wait until the main
  // window is on screen: the music is paused at start anyway, and the pupil
  // sees the window at once. Until then the players keep the commands they
  // are sent.
  flow_->Form_Load();
  // Rounds kept on this computer reach the teacher as soon as they can.
  log_.deliverKept();
  afterFirstPaint(main_->surface(), [this] {
    flow_->loadGameWindow();
    players_.open();
    ZB_TRACE("startup players ready");
  });
  main_->show();
}

bool Game::finishWriting() {
  // Well within the two seconds a pupil waits for a quit button, closing
  // the window included: at most twice this, the second time while rounds
  // that waited behind a stuck one are kept. A round cut short here is
  // kept, so nothing is lost by a short wait.
  constexpr std::chrono::milliseconds QuitWait(700);
  const ResultsWriter::Ending ending = log_.finishWithin(QuitWait);
  // Waiting on is the choice that loses no round: this computer could not
  // keep one (its own disk failing too), and the share has it in hand.
  ZB_TRACE("quit results" << (ending == ResultsWriter::Ending::Written     ? "written"
                              : ending == ResultsWriter::Ending::KeptAlone ? "kept, sent at the next start"
                                                                           : "still writing, not kept: waiting"));
  return ending != ResultsWriter::Ending::KeptAlone;
}

}  // namespace zembrolle
