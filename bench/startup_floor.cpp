// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program spends before its first picture: a window
// the size of the game's main window, painted with a gradient (a picture of
// many colours, as the start-up watcher asks) and nothing else. The
// benchmark starts it beside the game and Tux Typing, to show what of the
// game's start-up and memory is the toolkit's own.
//
//   zb_startup_floor
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace {

class Gradient : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient sky(0, 0, width(), height());
    sky.setColorAt(0, QColor(0x10, 0x18, 0x3f));
    sky.setColorAt(1, QColor(0xe3, 0xb3, 0x5a));
    p.fillRect(rect(), sky);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Gradient window;
  window.setWindowTitle(QStringLiteral("zb_startup_floor"));
  window.resize(777, 555);
  window.show();
  return QApplication::exec();
}
