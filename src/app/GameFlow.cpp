// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameFlow.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>

#include "audio/volume/Volume.h"
#include "content/Levels.h"
#include "content/widgets/LevelDialogHost.h"
#include "mainwindow/Calibration.h"
#include "mainwindow/Instructions.h"
#include "mainwindow/widgets/CitySurface.h"
#include "mainwindow/widgets/MainWindow.h"
#include "results/DataFolder.h"
#include "round/widgets/GameWindow.h"
#include "round/widgets/PanelBar.h"
#include "shared/Trace.h"
#include "shared/widgets/NamePrompt.h"
#include "shared/widgets/Twips.h"
#include "shared/widgets/WaitForMessage.h"

namespace zembrolle {

namespace {
const QString Caption = QStringLiteral("Zembrolle v.03 settembre 2006");
constexpr double Margin = 100;  // twips between the screen's corner and the windows
}  // namespace

GameFlow::GameFlow(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {
  MainWindow& main = parts_.main;
  connect(&main, &MainWindow::startClicked, this, &GameFlow::cmdLetItRain_Click);
  connect(&main, &MainWindow::infoClicked, this, &GameFlow::mnuInfo_Click);
  connect(&main, &MainWindow::pupilClicked, this,
          [this] { ChiediNomeAlunno(&parts_.main, parts_.state, parts_.main.pupilBox()); });
  connect(&main, &MainWindow::soundSwitched, this, &GameFlow::soundSwitched);
  connect(&main, &MainWindow::knobMoved, this, [this](std::int16_t position) {
    if (parts_.knobMoved) parts_.knobMoved(position);
  });
}

void GameFlow::Form_Load() {
  if (parts_.initVolume && parts_.initVolume())
    parts_.main.showKnobPosition(StartingKnobPosition);  // the level just set
  else
    waitForMessage(nullptr, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                   QString::fromUtf8(NoMixerMessage));
  parts_.main.fillLevelList(levelMenuCaptions());
  // Until the calibration has run, the speed it can never go below.
  parts_.state.Velocita = clampVelocita(parts_.state.Velocita);
  parts_.main.setWindowTitle(Caption);
  ensureDataFolderFile();
  parts_.main.placeAt(QPoint(twips::px(Margin), twips::px(Margin)));
  parts_.state.MusicaAttiva = false;
  mnuInfo_Click();
  parts_.players.send(Player::Mci33, PlayerCommand::Pause);
}

void GameFlow::loadGameWindow() {
  if (gameWindowLoaded_) return;
  gameWindowLoaded_ = true;
  ProvaVelocita();
  parts_.state.Velocita = clampVelocita(parts_.state.Velocita);
  parts_.gameWindow().setWindowTitle(Caption);
  followMainWindow();
  // The calibration's passes start the music as the instructions do; the
  // start-up leaves it paused.
  parts_.players.send(Player::Mci33, PlayerCommand::Pause);
}

void GameFlow::ProvaVelocita() {
  QElapsedTimer clock;
  clock.start();
  for (int pass = 0; pass < 2; ++pass) {
    CaricaNote();
    mnuInfo_Click();
  }
  parts_.state.Velocita = static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void GameFlow::CaricaNote() {
  parts_.gameWindow();
  parts_.players.send(Player::MciDiscesa, PlayerCommand::Open);
  parts_.players.send(Player::MciDiscesa, PlayerCommand::Prev);
}

void GameFlow::followMainWindow() {
  MainWindow& main = parts_.main;
  GameWindow& game = parts_.gameWindow();
  // The game window's inside is the main window's with the status bar in
  // place of the taller bottom panel: it is that much shorter, at the same
  // scale, so neither window shows an empty band.
  const int mainInside = main.insideSize().height();
  const double scale = main.contentScale();
  const int gameInside = static_cast<int>(
      std::lround(mainInside - (twips::px(MainWindow::PanelHeightTwips) - twips::px(PanelBar::HeightTwips)) * scale));
  game.follow(QRect(main.pos(), main.size()), main.windowState(), mainInside - gameInside,
              main.menuWidget()->sizeHint().height());
}

void GameFlow::mnuInfo_Click() {
  parts_.players.send(Player::Mci33, PlayerCommand::Open);
  parts_.players.send(Player::Mci33, PlayerCommand::Prev);
  parts_.players.send(Player::Mci33, PlayerCommand::Play);
  CitySurface& surface = *parts_.main.surface();
  showInstructions(surface.labels(), parts_.state, MainWindow::surfaceTwips());
  surface.labelsChanged();
  ZB_TRACE("screen instructions");
}

void GameFlow::cmdLetItRain_Click() {
  // A start-up whose window has not painted yet is finished first.
  loadGameWindow();
  GameState& s = parts_.state;
  MainWindow& main = parts_.main;
  ChiediNomeAlunno(&main, s, main.pupilBox());
  parts_.levels.ScegliLivello();
  if (s.Livello == 0 || s.NomeAlunno.isEmpty()) {
    waitForMessage(&main, QMessageBox::Critical, QStringLiteral("Zembrolle - Errore inserimento dati"),
                   QStringLiteral("Nome o livello non corretto!"));
    return;
  }
  s.TempoTrascorso = 0;
  // Sent twice on purpose: the launch has always stopped the music so.
  parts_.players.send(Player::Mci33, PlayerCommand::Stop);
  parts_.players.send(Player::Mci33, PlayerCommand::Stop);
  GameWindow& game = parts_.gameWindow();
  followMainWindow();
  game.fitStatusPanels(main.designOuterWidthTwips());
  main.hide();
  game.startRound();
}

void GameFlow::roundOver() {
  // Leaving the game window resumes the music when the sound is on.
  if (parts_.state.MusicaAttiva) parts_.players.send(Player::Mci33, PlayerCommand::Play);
  MainWindow& main = parts_.main;
  main.show();
  main.raise();
  main.activateWindow();
}

void GameFlow::soundSwitched(bool on) {
  parts_.state.MusicaAttiva = on;
  parts_.players.send(Player::Mci33, on ? PlayerCommand::Play : PlayerCommand::Pause);
}

}  // namespace zembrolle
