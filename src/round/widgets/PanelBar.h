// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game window's status bar: six sunken panels (date, time, seconds,
// errors, points, item number) whose widths are fitted at every launch.

#include <QDate>
#include <QLabel>
#include <QWidget>

#include <array>

#include "round/PanelFitting.h"
#include "round/StatusBarText.h"

namespace zembrolle {

class PanelBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr double HeightTwips = 495;
  explicit PanelBar(QWidget* parent = nullptr);

  // Panel 1 shows `today`; the others the tick's texts.
  void showTexts(const StatusBarTexts& texts, QDate today);
  // Fits the panels to a window `windowWidth` twips wide (outer width) and
  // a bar `barWidth` twips wide.
  void fitPanels(double windowWidthTwips, double barWidthTwips);
  QString panelText(int panel) const;  // 1..6
  // The bar is shown `scale` times its design size: panels and text with it.
  void setScale(double scale);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
  void showDate(QDate today);
  std::array<QLabel*, 6> panels_{};
  QDate shownDate_;
  PanelWidths widths_;
  double scale_ = 1.0;
  double fontPixels_ = 0;  // the panels' text at the design size
};

}  // namespace zembrolle
