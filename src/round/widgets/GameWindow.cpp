// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/widgets/GameWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include <cmath>

#include "art/CityPicture.h"
#include "round/widgets/GameSurface.h"
#include "round/widgets/KeyboardView.h"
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
// The on-screen keyboard's band, between the falling area and the status bar.
constexpr double KeyboardTwips = 2400;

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
  central_ = central;
  setCentralWidget(central);
  central->setBandColour(cityBackground());
  surface_ = new GameSurface(round_, central);
  central->setFramed(surface_);
  keyboard_ = new KeyboardView(central);
  panels_ = new PanelBar(central);
  layOutInside();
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
  int height = geometry.height() - heightLess;
  if (keyboardMode_ != KeyboardMode::Off) {
    // The keyboard's band at the main window's scale, as far as the screen
    // has room; on a small screen the whole inside is scaled down instead.
    const double scale = static_cast<double>(geometry.width()) / insideDesign.width();
    height += static_cast<int>(std::lround(twips::px(KeyboardTwips) * scale));
    if (const QScreen* s = screen()) {
      // A first guess at the title bar; once shown, the window checks
      // that its frame is on the screen (fitKeyboardToScreen).
      const int insideTop = geometry.top() + 40;
      constexpr int lowerBorder = 4;
      height = std::min(height, s->availableGeometry().bottom() + 1 - insideTop - lowerBorder);
    }
  }
  resize(geometry.width(), height);
  move(geometry.topLeft());
}

void GameWindow::layOutInside() {
  const bool keys = keyboardMode_ != KeyboardMode::Off;
  const double band = keys ? KeyboardTwips : 0;
  const double width = InsideWidth;
  central_->setDesignSize(insideDesign + QSize(0, twips::px(band)));
  central_->place(surface_, twips::place(SurfacePlace));
  central_->place(keyboard_, twips::place(0, SurfaceMargin + SurfaceHeight, width, band));
  keyboard_->setVisible(keys);
  central_->place(panels_, twips::place(0, SurfaceMargin + SurfaceHeight + band, width, PanelBar::HeightTwips));
}

void GameWindow::setKeyboardMode(KeyboardMode mode) {
  if (mode == keyboardMode_) return;
  keyboardMode_ = mode;
  layOutInside();
  keyboard_->setLit(keyToLight(keyboardMode_, round_, now()));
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
  roundStartedWall_ = QDateTime::currentDateTime();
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
  if (keyboardMode_ != KeyboardMode::Off) keyboard_->setLit(keyToLight(keyboardMode_, round_, frames_.stepTime()));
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
  // The window manager decorates the window after it is mapped.
  if (keyboardMode_ != KeyboardMode::Off) QTimer::singleShot(150, this, &GameWindow::fitKeyboardToScreen);
}

void GameWindow::fitKeyboardToScreen() {
  // The band for the keyboard must not push the status bar off a short
  // screen: the window shrinks and its inside scales down with it.
  if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || !screen()) return;
  const int overflow = frameGeometry().bottom() - screen()->availableGeometry().bottom();
  if (overflow > 0) resize(width(), height() - overflow);
}

void GameWindow::setHeader(const QString& line) { info_->setLine(line); }

void GameWindow::hideWindow() { hide(); }

void GameWindow::showWrongKey() { surface_->wrongKey(); }

void GameWindow::showItemCompleted() { surface_->itemCompleted(round_.variables().ColoreCorrente); }

void GameWindow::showNoLevelMessage() {
  waitForMessage(this, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                 QStringLiteral("Seleziona il gioco"));
}

void GameWindow::endOfRound() {
  emit roundClosing(closingRecord(state_, roundStartedWall_, round_.itemRecord()));
}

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
