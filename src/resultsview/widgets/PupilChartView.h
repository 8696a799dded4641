// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One of the selected pupil's charts on screen (drawn by paintPupilChart),
// its labels as many as its size holds.

#include <QWidget>

#include <vector>

#include "resultsview/PupilCharts.h"

namespace zembrolle {

class PupilChartView : public QWidget {
  Q_OBJECT

 public:
  explicit PupilChartView(PupilMeasure measure, QWidget* parent = nullptr);

  // `rounds` oldest first.
  void setRounds(std::vector<LoggedRound> rounds);
  QSize minimumSizeHint() const override { return {200, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PupilMeasure measure_;
  std::vector<LoggedRound> rounds_;
};

}  // namespace zembrolle
