#include "app/Game.h"

#include <QCoreApplication>

#include "audio/volume/SystemMixer.h"
#include "results/Chiusura.h"

namespace zembrolle {

Game::Game() : volume_(makeSystemMixer()), levels_(state_) {
  MainWindow::Parts parts{state_,
                          players_,
                          levels_,
                          [this]() -> GameWindow& { return gameWindow(); },
                          [this] { return volume_.InizializzaVolume(); },
                          [this](std::int16_t position) { volume_.Knob2_PositionChanged(position); }};
  main_ = std::make_unique<MainWindow>(std::move(parts));
  connect(main_.get(), &MainWindow::quitRequested, qApp, &QCoreApplication::quit);
  connect(&levels_, &LevelDialogHost::infoLineChanged, this, [this](const QString& line) {
    main_->setInfoLine(line);
    gameWindow().setInfoLine(line);
  });
}

Game::~Game() = default;

GameWindow& Game::gameWindow() {
  if (!game_) {
    GameWindow::Hooks hooks{[this] { return levels_.text1(); }, [this] { endOfRound(); }};
    game_ = std::make_unique<GameWindow>(state_, players_, std::move(hooks));
    game_->setWindowIcon(main_->windowIcon());
    connect(game_.get(), &GameWindow::roundOver, main_.get(), &MainWindow::roundOver);
    game_->loadPass();
  }
  return *game_;
}

void Game::endOfRound() { CHIUSURA(1, state_, players_, *main_, log_, systemWallClock); }

void Game::start() {
  players_.hold();
  main_->Form_Load();
  players_.release();
  main_->show();
}

}  // namespace zembrolle
