// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a program like the game can spend on this machine: an empty Qt
// window whose only work is a timer, at the interval given in milliseconds.
// The benchmark measures it beside the game, to show how much of the game's
// processor use is the platform's cost of waking up at all.
//
//   zb_timer_floor <milliseconds>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int interval = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
  if (interval <= 0) {
    qWarning("usage: zb_timer_floor <milliseconds>");
    return 2;
  }
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("zb_timer_floor"));
  window.resize(790, 660);
  window.show();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(interval);
  long ticks = 0;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start();
  return QApplication::exec();
}
