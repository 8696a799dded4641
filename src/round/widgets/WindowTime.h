// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game window's time: the monotonic clock it steps the round by and the
// timers that wake it. The program runs on Qt's (`qtWindowTime`); a test
// gives the window a time it moves itself, so frames and pauses pass
// without waiting for them.

#include <functional>
#include <memory>

namespace zembrolle {

class WakeTimer {
 public:
  virtual ~WakeTimer() = default;
  // Starts, or starts again, to wake in `millis` (and every `millis` after
  // that, for a repeating timer).
  virtual void start(int millis) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

class WindowTime {
 public:
  virtual ~WindowTime() = default;
  // Seconds on a monotonic clock.
  virtual double now() const = 0;
  // A stopped timer that calls `wake`. `precise`: it wakes on the
  // millisecond, for frames; otherwise a few milliseconds either way.
  virtual std::unique_ptr<WakeTimer> makeTimer(bool repeating, bool precise, std::function<void()> wake) = 0;
};

std::shared_ptr<WindowTime> qtWindowTime();

}  // namespace zembrolle
