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
  void show(const StatusBarTexts& texts, QDate today);
  // Fits the panels to a window `windowWidth` twips wide (outer width) and
  // a bar `barWidth` twips wide.
  void fitPanels(double windowWidthTwips, double barWidthTwips);
  QString panelText(int panel) const;  // 1..6

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void place();
  void showDate(QDate today);
  void writeLabels();
  std::array<QLabel*, 6> panels_{};
  // The panels' texts; they reach the labels only while the bar can be
  // seen, as the tick runs for the whole program and the bar rarely shows.
  std::array<QString, 6> texts_;
  QDate shownDate_;
  PanelWidths widths_;
};

}  // namespace zembrolle
