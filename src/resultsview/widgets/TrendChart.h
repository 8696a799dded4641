// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pupil's accuracy or speed over time: one point per round, day or week,
// the level of each stretch in a strip under it, the rounds ended with
// Escape marked apart. Black on white with shapes, so it prints in grey;
// the same drawing goes on paper.

#include <QWidget>

#include <vector>

#include "resultsview/KeyTrends.h"

namespace zembrolle {

enum class TrendMeasure { Accuracy, Speed };

void paintTrend(QPainter& painter, const QRectF& area, const std::vector<TrendPoint>& points,
                TrendMeasure measure, TrendGrouping grouping);
// What one point stands for, in words: "10/03: 85%, 3 partite, 1
// interrotta, Liv.4".
QString trendPointText(const TrendPoint& point, TrendMeasure measure);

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
  TrendMeasure measure_;
  TrendGrouping grouping_ = TrendGrouping::Round;
  std::vector<TrendPoint> points_;
};

}  // namespace zembrolle
