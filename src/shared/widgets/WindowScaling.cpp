// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/widgets/WindowScaling.h"

#include <QAction>
#include <QFontInfo>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zembrolle {

void addFullScreenKey(QWidget* window) {
  auto* action = new QAction(window);
  action->setObjectName(QStringLiteral("fullScreen"));
  action->setShortcut(QKeySequence(Qt::Key_F11));
  action->setShortcutContext(Qt::WindowShortcut);
  // Flipping only the full-screen bit keeps the other state bits, such as maximised, for the way
  // back.
  QObject::connect(action, &QAction::triggered, window, [window] {
    window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
  });
  window->addAction(action);
}

// The font's pixel size and the row's height are read once, here, as the design values every later
// scale multiplies.
MenuRowScaling::MenuRowScaling(QWidget* row, QSize insideDesign)
    : row_(row), inside_(insideDesign), rowHeight_(row->sizeHint().height()), font_(row->font()) {
  fontPixels_ = QFontInfo(font_).pixelSize();
  shownPixels_ = static_cast<int>(fontPixels_);
}

void MenuRowScaling::windowResized(QSize windowSize) {
  if (!row_ || inside_.isEmpty()) return;
  const QSize design = designWindowSize();
  const double scale = std::min(static_cast<double>(windowSize.width()) / design.width(),
                                static_cast<double>(windowSize.height()) / design.height());
  // For example, a 12 px font at scale 0.4 gives 4.8, which rounds to 5 and is raised to the floor
  // of 6.
  const int pixels = std::max(6, static_cast<int>(std::lround(fontPixels_ * scale)));
  // The font is set only when the pixel size changes.
  if (pixels == shownPixels_) return;
  shownPixels_ = pixels;
  QFont font = font_;
  font.setPixelSize(pixels);
  row_->setFont(font);
}

double scaleToFitScreen(const QWidget* window, QSize designSize, QPoint topLeft, QSize frameExtra) {
  const QScreen* screen = window->screen();
  if (!screen || designSize.isEmpty()) return 1.0;
  const QRect free = screen->availableGeometry();
  // Room runs from the window's corner, or the free area's edge if that lies further in, to the
  // free area's far edge, less the frame: free 0..1919, x 100, frame 10 gives 1810.
  const double room_w = free.right() + 1 - std::max(topLeft.x(), free.left()) - frameExtra.width();
  const double room_h = free.bottom() + 1 - std::max(topLeft.y(), free.top()) - frameExtra.height();
  // Never above 1, so a window is never enlarged, and never below 0.2.
  return std::clamp(std::min(room_w / designSize.width(), room_h / designSize.height()), 0.2, 1.0);
}

}  // namespace zembrolle
