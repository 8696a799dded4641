// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/widgets/GameWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QTime>

#include <cmath>

#include "art/CityPicture.h"
#include "round/widgets/GameSurface.h"
#include "round/widgets/PanelBar.h"
#include "shared/SurfaceLayout.h"
#include "shared/Trace.h"
#include "shared/widgets/BevelledArea.h"
#include "shared/widgets/InfoLineLabel.h"
#include "shared/widgets/Twips.h"
#include "shared/widgets/WaitForMessage.h"

namespace zembrolle {

namespace {
using namespace layout;
// The status bar lies right under the surface.
const QSize insideDesign(twips::px(InsideWidth), twips::px(insideHeight(PanelBar::HeightTwips)));

std::uint32_t timeOfDaySeed() {
  return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}
}  // namespace

GameWindow::GameWindow(GameState& state, PlayerCommands& players, std::shared_ptr<WindowTime> time,
                       QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      round_(state, random_, timeOfDaySeed),
      outlet_(players, *this),
      frames_([this] { return now(); }),
      time_(std::move(time)),
      frameTimer_(time_->makeTimer(false, true, [this] { step(); })),
      Timer1_(time_->makeTimer(true, false, [this] { tick(); })) {
  setObjectName(QStringLiteral("OUTFrm01"));
  info_ = new InfoLineLabel;
  setMenuWidget(info_->makeMenuRow(nullptr));

  auto* central = new BevelledArea(this);
  setCentralWidget(central);
  central->setDesignSize(insideDesign);
  central->setBandColour(cityBackground());
  surface_ = new GameSurface(round_, central);
  central->place(surface_, twips::place(SurfacePlace));
  central->setFramed(surface_);
  panels_ = new PanelBar(central);
  central->place(panels_, twips::place(0, SurfaceMargin + SurfaceHeight, insideDesign.width() * twips::PerPixel,
                                       PanelBar::HeightTwips));
  central->setScaleHook([this](double scale) { panels_->setScale(scale); });
  menuRow_ = MenuRowScaling(menuWidget(), insideDesign);
  addFullScreenKey(this);
  setMinimumSize(menuRow_.designWindowSize() / 4);
  resize(menuRow_.designWindowSize());

  connect(surface_, &GameSurface::characterTyped, this, [this](QChar c) {
    round_.keyPressed(c, frames_.stepTime());
    deliverEvents();
    // The key's effect shows in a frame drawn at once, not at the next
    // refresh; the frames after it keep their pace from there.
    frameTimer_->start(0);
  });

  Timer1_->start(250);
}

void GameWindow::follow(QRect geometry, Qt::WindowStates states, int heightLess, int rowHeight) {
  const Qt::WindowStates sized = states & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (sized) {
    menuWidget()->setMinimumHeight(0);
    menuWidget()->setMaximumHeight(QWIDGETSIZE_MAX);
    setWindowState(sized);
    return;
  }
  setWindowState(Qt::WindowNoState);
  menuWidget()->setFixedHeight(rowHeight);
  resize(geometry.width(), geometry.height() - heightLess);
  move(geometry.topLeft());
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  menuRow_.windowResized(size());
  QMainWindow::resizeEvent(event);
}

void GameWindow::loadPass() {
  round_.loadPass();
  deliverEvents();
}

void GameWindow::deliverEvents() {
  // Taken before delivering: a message box's nested wait may step the round again.
  outlet_.deliver(round_.takeEvents());
}

void GameWindow::startRound() {
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  surface_->setFocus();
  // Frames follow the refresh of the screen the window is on (60 Hz when
  // the screen does not say).
  const qreal refresh = screen() ? screen()->refreshRate() : 0.0;
  frames_.setRefreshRate(refresh);
  round_.activate(now());
  deliverEvents();
  ZB_TRACE("round start refresh" << refresh);
  schedule();
}

void GameWindow::setInfoLine(const QString& line) { info_->setLine(line); }

void GameWindow::fitStatusPanels(double windowWidthTwips) {
  // The bar spans the inside as designed; it is scaled with it.
  panels_->fitPanels(windowWidthTwips, insideDesign.width() * twips::PerPixel);
}

void GameWindow::step() {
  round_.advance(frames_.stepTime());
  deliverEvents();
  traceFalls();
  surface_->drawingChanged();  // paints now if a pixel changed
  ZB_TRACE("frame");
  schedule();
}

void GameWindow::traceFalls() {
  // Which item falls when, for the benchmark's frame and key timings.
  if (!zbTrace().isDebugEnabled()) return;
  const RoundVariables& v = round_.variables();
  const int falling = round_.falling() ? v.Indice : 0;
  if (falling == tracedFall_) return;
  if (tracedFall_ != 0) ZB_TRACE("fall end" << tracedFall_);
  if (falling != 0) ZB_TRACE("fall" << falling << v.Elementi[static_cast<std::size_t>(falling)]);
  tracedFall_ = falling;
}

void GameWindow::schedule() {
  const FrameScheduler::Wake wake =
      frames_.next(round_, frameTimer_->isActive(), [this](double y) { return surface_->pixelRow(y); });
  switch (wake.kind) {
    case FrameScheduler::Wake::Kind::Keep:
      break;
    case FrameScheduler::Wake::Kind::In:
      frameTimer_->start(wake.millis);
      break;
    case FrameScheduler::Wake::Kind::Never:
      frameTimer_->stop();
      break;
  }
}

void GameWindow::tick() {
  countQuarterSecond(state_);
  // Hidden between rounds, the window only counts: the panels are brought
  // up to date when it shows again.
  if (isVisible()) showStatus();
}

void GameWindow::showStatus() {
  const LocalClock::Reading wall = localClock_.now();
  const StatusBarTexts texts = statusBarTexts(state_, wall.time);
  panels_->showTexts(texts, wall.date);
  ZB_TRACE("status" << texts.errors << texts.points << texts.item);
}

void GameWindow::showEvent(QShowEvent* event) {
  showStatus();
  QMainWindow::showEvent(event);
}

void GameWindow::setHeader(const QString& line) { info_->setLine(line); }

void GameWindow::hideWindow() { hide(); }

void GameWindow::showNoLevelMessage() {
  waitForMessage(this, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                 QStringLiteral("Seleziona il gioco"));
}

void GameWindow::endOfRound() { emit roundClosing(); }

void GameWindow::roundFinished() {
  frameTimer_->stop();
  ZB_TRACE("round over");
  emit roundOver();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // Closing the window during a round abandons it, as Escape does; the
  // window comes back with the next round.
  event->ignore();
  if (round_.running()) {
    round_.keyPressed(QChar(Round::Escape));
    deliverEvents();
    schedule();
  }
}

}  // namespace zembrolle
