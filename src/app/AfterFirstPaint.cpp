// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace zembrolle {

namespace {

// Watches the widget's events; goes away once the work has run.
class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QWidget* widget, std::function<void()> work, int latestMillis)
      : QObject(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
    QTimer::singleShot(latestMillis, this, [this] { run(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      // Queued: it runs once this paint has been flushed to the screen.
      QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void run() {
    if (!work_) return;
    const auto work = std::exchange(work_, {});
    deleteLater();
    work();
  }

  std::function<void()> work_;
  bool queued_ = false;
};

}  // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> work, int latestMillis) {
  new FirstPaintWatcher(widget, std::move(work), latestMillis);
}

}  // namespace zembrolle
