// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Time for the game window that moves only when the test moves it: the
// window's timers wake at their virtual times, in order, each followed by
// the program's pending events, and no test waits for a real clock.

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "round/widgets/WindowTime.h"

namespace zembrolle::test {

class VirtualWindowTime : public WindowTime {
 public:
  double now() const override { return now_; }

  std::unique_ptr<WakeTimer> makeTimer(bool repeating, bool /*precise*/, std::function<void()> wake) override {
    return std::make_unique<Timer>(*this, repeating, std::move(wake));
  }

  // Wakes the timers due by now, as one turn of the event loop would.
  void runDue() { advanceUntil([] { return false; }, 0); }
  // Moves the time on by `seconds`, waking each timer when it falls due.
  void advance(double seconds) { advanceUntil([] { return false; }, seconds); }
  // Moves the time on until `condition` holds, for at most `seconds`;
  // whether it held.
  bool advanceUntil(const std::function<bool()>& condition, double seconds = 10) {
    const double end = now_ + seconds;
    QCoreApplication::processEvents();
    // A timer that keeps starting itself at 0 would never let the time move.
    for (int wakes = 0; !condition() && wakes < MostWakesAtOnce; ++wakes) {
      Timer* next = nextDue();
      if (!next || *next->due > end) break;
      now_ = std::max(now_, *next->due);
      next->fire();
      QCoreApplication::processEvents();
    }
    if (!condition()) now_ = std::max(now_, end);
    return condition();
  }

 private:
  static constexpr int MostWakesAtOnce = 100000;

  class Timer : public WakeTimer {
   public:
    Timer(VirtualWindowTime& owner, bool repeating, std::function<void()> wake)
        : owner_(owner), repeating_(repeating), wake_(std::move(wake)) {
      owner_.timers_.push_back(this);
    }
    ~Timer() override { std::erase(owner_.timers_, this); }
    void start(int millis) override {
      period_ = std::max(millis, 0) / 1000.0;
      due = owner_.now_ + period_;
      order = ++owner_.starts_;
    }
    void stop() override { due.reset(); }
    bool isActive() const override { return due.has_value(); }

    void fire() {
      if (repeating_) {
        due = *due + period_;
      } else {
        due.reset();
      }
      wake_();
    }

    std::optional<double> due;
    long order = 0;  // timers due at the same time wake in the order they were started

   private:
    VirtualWindowTime& owner_;
    bool repeating_;
    std::function<void()> wake_;
    double period_ = 0;
  };

  Timer* nextDue() const {
    Timer* next = nullptr;
    for (Timer* t : timers_) {
      if (t->due && (!next || *t->due < *next->due || (*t->due == *next->due && t->order < next->order))) next = t;
    }
    return next;
  }

  double now_ = 0;
  long starts_ = 0;
  std::vector<Timer*> timers_;
};

}  // namespace zembrolle::test
