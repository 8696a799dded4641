// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What both windows do to be shown at any size: F11 switches full screen,
// the menu row's text grows and shrinks with the window, and a window opens
// scaled down on a screen too small for its design size.

#include <QFont>
#include <QSize>

class QWidget;

namespace zembrolle {

// F11 switches `window` between full screen and the state it had before.
void addFullScreenKey(QWidget* window);

// The menu row of a window whose inside is drawn for `insideDesign` pixels:
// its font follows the window's size. The scale comes from the window's
// whole size (not from what the row leaves), so a row that grows never
// shrinks itself back.
class MenuRowScaling {
 public:
  MenuRowScaling() = default;
  // Takes the row's font and height at the design size.
  MenuRowScaling(QWidget* row, QSize insideDesign);
  void windowResized(QSize windowSize);
  // The window's size at the design size, row included.
  QSize designWindowSize() const { return {inside_.width(), inside_.height() + rowHeight_}; }

 private:
  QWidget* row_ = nullptr;
  QSize inside_;
  int rowHeight_ = 0;
  QFont font_;
  double fontPixels_ = 0;
  int shownPixels_ = 0;
};

// The largest scale, up to 1, at which a window `designSize` large (its
// frame adding `frameExtra`) fits on the available part of `window`'s screen
// at `topLeft`.
double scaleToFitScreen(const QWidget* window, QSize designSize, QPoint topLeft, QSize frameExtra);

}  // namespace zembrolle
