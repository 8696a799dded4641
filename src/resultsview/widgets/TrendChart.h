// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pupil's accuracy or speed over time on screen (drawn by paintTrend);
// pointing at a point tells what it stands for.

#include <QWidget>

#include <vector>

#include "resultsview/TrendPlan.h"

namespace zembrolle {

class TrendChart : public QWidget {
  Q_OBJECT

 public:
  explicit TrendChart(TrendMeasure measure, QWidget* parent = nullptr);

  void setPoints(std::vector<TrendPoint> points, TrendGrouping grouping);
  const std::vector<TrendPoint>& points() const { return points_; }
  QSize sizeHint() const override { return {420, 220}; }
  QSize minimumSizeHint() const override { return {240, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRectF chartArea() const;

  TrendMeasure measure_;
  TrendGrouping grouping_ = TrendGrouping::Round;
  std::vector<TrendPoint> points_;
};

}  // namespace zembrolle
