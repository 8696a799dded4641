// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game window: the round's surface, its header line and status bar. It
// runs the round model on a monotonic clock, one frame per display refresh
// while an item falls and a timer to each pause's end otherwise.

#include <QMainWindow>

#include <memory>

#include "content/UniformRandom.h"
#include "round/FrameScheduler.h"
#include "round/Round.h"
#include "round/RoundListener.h"
#include "round/RoundOutlet.h"
#include "round/keyboard/KeyboardHint.h"
#include "round/widgets/LocalClock.h"
#include "round/widgets/WindowTime.h"
#include "shared/widgets/WindowScaling.h"

namespace zembrolle {

class BevelledArea;
class GameSurface;
class KeyboardView;
class InfoLineLabel;
class PanelBar;

class GameWindow : public QMainWindow, private RoundListener {
  Q_OBJECT
 public:
  // `time`: the clock and timers the window runs on.
  GameWindow(GameState& state, PlayerCommands& players,
             std::shared_ptr<WindowTime> time = qtWindowTime(), QWidget* parent = nullptr);

  // The pass the window makes when it is first loaded, hidden.
  void loadPass();
  // Shows the window modally over `owner` and starts a round.
  void startRound();
  void setInfoLine(const QString& line);
  // `windowWidthTwips`: the main window's outer width at the design size.
  void fitStatusPanels(double windowWidthTwips);
  // Takes the main window's place and state. In the normal state it takes
  // `geometry` with its height less `heightLess` (what the main window's
  // bottom panel takes beyond the status bar) and the menu row `rowHeight`
  // high, so the inside keeps the main window's scale.
  void follow(QRect geometry, Qt::WindowStates states, int heightLess, int rowHeight);
  // Shows the on-screen keyboard under the falling area, or not: the window
  // grows by its band, the falling area stays as it is.
  void setKeyboardMode(KeyboardMode mode);
  KeyboardMode keyboardMode() const { return keyboardMode_; }
  KeyboardView* keyboard() const { return keyboard_; }

  PanelBar* statusPanels() const { return panels_; }
  GameSurface* surface() const { return surface_; }
  const Round& round() const { return round_; }

  // A round leaves the window by these two signals, in this order.
 signals:
  // The round is over and its effects silent: its summary and its record
  // are due, before the window hides. The record holds all the round has to
  // say, its items dated from when the window was shown.
  void roundClosing(const zembrolle::RoundRecord& record);
  // The round has run to its end (or was abandoned) and the window is hidden.
  void roundOver();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // RoundListener
  void setHeader(const QString& line) override;
  void hideWindow() override;
  void showNoLevelMessage() override;
  void showWrongKey() override;
  void showItemCompleted() override;
  void endOfRound() override;
  void roundFinished() override;

  double now() const { return time_->now(); }
  // Hands what the round reported in its last call to the outlet.
  void deliverEvents();
  void step();
  void traceFalls();
  void schedule();
  void tick();
  void showStatus();
  void layOutInside();
  void fitKeyboardToScreen();

  GameState& state_;
  UniformRandom random_;
  Round round_;
  RoundOutlet outlet_;
  FrameScheduler frames_;
  std::shared_ptr<WindowTime> time_;
  std::unique_ptr<WakeTimer> frameTimer_;
  std::unique_ptr<WakeTimer> timer1_;  // Timer1: the status bar's tick, four times a second
  LocalClock localClock_;  // the date and time the status bar shows
  GameSurface* surface_;
  PanelBar* panels_;
  InfoLineLabel* info_;
  BevelledArea* central_;
  KeyboardView* keyboard_;
  KeyboardMode keyboardMode_ = KeyboardMode::Off;
  QDateTime roundStartedWall_;
  int tracedFall_ = 0;  // the item last traced as falling, 0 for none
  MenuRowScaling menuRow_;
};

}  // namespace zembrolle
