// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The selected pupil: points and errors over time, one colour per level,
// round by round or, for many rounds, a day's or week's mean; a legend
// naming the levels; and the table of the rounds, newest first.

#include <QWidget>

#include <vector>

#include "resultsview/ClassFigures.h"
#include "resultsview/KeyFigures.h"

class QLabel;
class QTableWidget;

namespace zembrolle {

class PupilChartView;

class PupilPanel : public QWidget {
  Q_OBJECT

 public:
  explicit PupilPanel(QWidget* parent = nullptr);

  // `detail`: the pupil's rounds as the detailed log tells them, for the
  // items each round let fall; none when that log has not been read.
  void showPupil(const ResultsBook& book, int pupil, const RoundFilter& filter,
                 const std::vector<RoundKeys>& detail = {});
  void clear();

  QString pupilName() const { return name_; }
  QString title() const;
  // Both charts, one above the other, for a report: drawn afresh at a size
  // of their own, whatever the window's size (or whether it is shown).
  QImage chartsImage() const;

 private:
  // Both charts and the legend for the rounds shown.
  void fillCharts();

  QLabel* title_;
  PupilChartView* points_;
  PupilChartView* errors_;
  QLabel* legend_;
  QTableWidget* table_;
  QString name_;
  std::vector<LoggedRound> shown_;  // the rounds in the charts, in time order
};

}  // namespace zembrolle
