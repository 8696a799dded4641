// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When the game window should next step the round: while an item falls, at
// the display's refreshes worth drawing; otherwise at the end of the round's
// current pause. It reads the time from the clock it is given, so a test
// runs it in virtual time.

#include <functional>
#include <optional>

#include "round/Round.h"

namespace zembrolle {

class FrameScheduler {
 public:
  using Clock = std::function<double()>;  // seconds, monotonic
  // The device-pixel row the surface draws a text at `y` (character units) on.
  using PixelRow = std::function<long(double y)>;

  explicit FrameScheduler(Clock clock) : clock_(std::move(clock)) {}

  // Frames follow the screen's refresh (60 Hz when the screen does not say).
  void setRefreshRate(double hertz) { framePeriod_ = hertz > 1 ? 1.0 / hertz : 1.0 / 60.0; }
  double framePeriod() const { return framePeriod_; }

  // A step starts now: the time to advance the round to.
  double stepTime() {
    lastStepAt_ = clock_();
    return lastStepAt_;
  }

  struct Wake {
    enum class Kind { Keep, In, Never } kind;  // keep the timer running, restart it, stop it
    int millis = 0;                            // for In
  };
  // What the step timer should do after a step or a key. `timerActive`: it
  // is already running.
  Wake next(const Round& round, bool timerActive, const PixelRow& pixelRow);

 private:
  // How many frames from the next one due would not move the falling item.
  int unchangedFrames(const Round& round, const PixelRow& pixelRow) const;

  Clock clock_;
  double framePeriod_ = 1.0 / 60.0;  // seconds between frames
  std::optional<double> nextFrame_;  // when the next frame is due, while an item falls
  double lastStepAt_ = 0;            // the time the last step was run for
};

}  // namespace zembrolle
