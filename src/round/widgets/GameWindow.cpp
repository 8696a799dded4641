#include "round/widgets/GameWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTime>

#include <cmath>

#include "round/widgets/GameSurface.h"
#include "round/widgets/PanelBar.h"
#include "state/Trace.h"
#include "state/widgets/BevelledArea.h"
#include "state/widgets/InfoLineLabel.h"
#include "state/widgets/Twips.h"

namespace zembrolle {

namespace {
std::uint32_t timeOfDaySeed() {
  return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}
}  // namespace

GameWindow::GameWindow(GameState& state, PlayerCommands& players, Hooks hooks, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      hooks_(std::move(hooks)),
      round_(state, random_, timeOfDaySeed, players, *this) {
  setObjectName(QStringLiteral("OUTFrm01"));
  clock_.start();
  info_ = new InfoLineLabel;
  setMenuWidget(info_->makeMenuRow(nullptr));

  auto* central = new BevelledArea(this);
  setCentralWidget(central);
  surface_ = new GameSurface(round_, central);
  central->setFramed(surface_);
  panels_ = new PanelBar(central);
  central->installEventFilter(this);
  surface_->setGeometry(twips::rect(180, 120, 11460, 6960));

  connect(surface_, &GameSurface::characterTyped, this, [this](QChar c) {
    round_.keyPressed(c);
    schedule();
  });

  frameTimer_.setTimerType(Qt::PreciseTimer);
  frameTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, &GameWindow::step);
  if (QScreen* screen = this->screen(); screen && screen->refreshRate() > 1)
    frameInterval_ = std::max(1, static_cast<int>(std::floor(1000.0 / screen->refreshRate())));

  Timer1_.setInterval(250);
  connect(&Timer1_, &QTimer::timeout, this, &GameWindow::tick);
  Timer1_.start();
}

void GameWindow::layOut(QSize size, QRect surfaceRect) {
  setFixedSize(size);
  surface_->setGeometry(surfaceRect);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    const int barHeight = twips::px(PanelBar::HeightTwips);
    const QSize inside = centralWidget()->size();
    panels_->setGeometry(0, inside.height() - barHeight, inside.width(), barHeight);
  }
  return QMainWindow::eventFilter(watched, event);
}

void GameWindow::loadPass() { round_.loadPass(); }

void GameWindow::startRound() {
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  surface_->setFocus();
  round_.activate(now());
  ZB_TRACE("round start");
  schedule();
}

void GameWindow::setInfoLine(const QString& line) { info_->setLine(line); }

void GameWindow::fitStatusPanels(double windowWidthTwips) {
  // The bar spans the window's inside, which may not be laid out yet.
  panels_->fitPanels(windowWidthTwips, width() * twips::PerPixel);
}

void GameWindow::step() {
  round_.advance(now());
  surface_->drawingChanged();
  schedule();
}

void GameWindow::schedule() {
  if (round_.falling()) {
    if (!frameTimer_.isActive()) frameTimer_.start(frameInterval_);
  } else if (const auto deadline = round_.nextDeadline()) {
    const double wait = std::max(0.0, *deadline - now());
    frameTimer_.start(static_cast<int>(std::ceil(wait * 1000.0)));
  } else {
    frameTimer_.stop();
  }
}

void GameWindow::tick() {
  const StatusBarTexts texts = statusBarTick(state_, QTime::currentTime());
  panels_->show(texts);
  ZB_TRACE("status" << texts.errors << texts.points << texts.item);
}

QString GameWindow::levelDialogText() { return hooks_.levelDialogText ? hooks_.levelDialogText() : QString(); }

void GameWindow::setHeader(const QString& line) { info_->setLine(line); }

void GameWindow::hideWindow() { hide(); }

void GameWindow::showNoLevelMessage() {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                  QStringLiteral("Seleziona il gioco"), QMessageBox::Ok, this);
  ZB_TRACE("message" << box.text());
  box.exec();
}

void GameWindow::endOfRound() {
  if (hooks_.endOfRound) hooks_.endOfRound();
}

void GameWindow::roundFinished() {
  frameTimer_.stop();
  ZB_TRACE("round over");
  emit roundOver();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // Closing the window during a round abandons it, as Escape does; the
  // window comes back with the next round.
  event->ignore();
  if (round_.running()) {
    round_.keyPressed(QChar(27));
    schedule();
  }
}

}  // namespace zembrolle
