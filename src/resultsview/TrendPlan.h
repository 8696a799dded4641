// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a trend chart draws from its points: the value each point stands
// at, its scale, the levels' runs in the strip under the points, and each
// point in words for its tool tip.

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

#include "resultsview/KeyTrends.h"

namespace zembrolle {

enum class TrendMeasure { Accuracy, Speed };

// Accuracy as a share (0..1), speed in seconds per character; none when
// the point's rounds timed no character.
std::optional<double> trendValue(const TrendPoint& point, TrendMeasure measure);
// "85%", "1,2 s".
QString trendValueText(double value, TrendMeasure measure);
// What one point stands for, in words: "10/03: 85%, 3 partite, 1
// interrotta, Liv.4".
QString trendPointText(const TrendPoint& point, TrendMeasure measure);

// The vertical scale: a share from 0 to 100% in quarters, or seconds from
// 0 in about four steps of 1, 2 or 5, the slowest point a little below the
// top.
struct TrendScale {
  double top = 1;
  double step = 0.25;
  bool operator==(const TrendScale&) const = default;
};
TrendScale trendScale(const std::vector<TrendPoint>& points, TrendMeasure measure);

// Neighbouring points of one level, [first, end).
struct LevelRun {
  std::size_t first = 0;
  std::size_t end = 0;
  int level = 0;
  bool operator==(const LevelRun&) const = default;
};
std::vector<LevelRun> levelRuns(const std::vector<TrendPoint>& points);

}  // namespace zembrolle
