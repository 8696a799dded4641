// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/widgets/WindowTime.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zembrolle {

namespace {

// A QTimer held by value, so the timer and its connection end with this object.
class QtWakeTimer : public WakeTimer {
 public:
  QtWakeTimer(bool repeating, bool precise, std::function<void()> wake) {
    timer_.setSingleShot(!repeating);
    timer_.setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
    // Connected without a context object: `wake` runs on every timeout until this object is
    // destroyed.
    QObject::connect(&timer_, &QTimer::timeout, std::move(wake));
  }
  void start(int millis) override { timer_.start(millis); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

class QtWindowTime : public WindowTime {
 public:
  QtWindowTime() { clock_.start(); }
  // QElapsedTimer is monotonic; nanoseconds since construction, turned into seconds, so each
  // instance starts near zero.
  double now() const override { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }
  std::unique_ptr<WakeTimer> makeTimer(bool repeating, bool precise, std::function<void()> wake) override {
    return std::make_unique<QtWakeTimer>(repeating, precise, std::move(wake));
  }

 private:
  QElapsedTimer clock_;
};

}  // namespace

// Each call makes a new clock started from zero, shared by whoever holds it.
std::shared_ptr<WindowTime> qtWindowTime() { return std::make_shared<QtWindowTime>(); }

}  // namespace zembrolle
