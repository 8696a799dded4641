// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the selected pupil's two charts draw: points or errors over time,
// one line per level, the rounds left before their last item apart, the
// axes, and the legend naming the levels. The same plan is drawn in the
// window and in the printed report.

#include <QString>

#include <vector>

#include "resultsview/ChartPlan.h"
#include "resultsview/ClassFigures.h"

namespace zembrolle {

// The pupil's rounds the filter lets through, oldest first.
std::vector<LoggedRound> shownRounds(const ResultsBook& book, int pupil, const RoundFilter& filter);
// "Rossi Mario: 12 partite".
QString pupilRoundsTitle(const QString& name, std::size_t rounds);

enum class PupilMeasure { Points, Errors };

struct LevelLine {
  int level = 0;
  std::vector<ChartPoint> points;  // in time order
  // Beyond MaxChartPoints the dots would merge into a band: the line alone.
  bool dotted() const { return std::ssize(points) <= MaxChartPoints; }
};

struct PupilChart {
  QString title;      // "Punti per partita", "Errori medi alla settimana"
  QString axisTitle;  // "Punti", "Errori"
  std::vector<LevelLine> lines;       // by level
  std::vector<ChartPoint> abandoned;  // shown one by one, off the lines
  TimeAxis time;
  ValueAxis values;
  bool empty() const { return lines.empty() && abandoned.empty(); }
};

// At most `maxTimeTicks` time labels and `maxValueTicks` value labels.
PupilChart pupilChart(const std::vector<LoggedRound>& rounds, PupilMeasure measure, int maxTimeTicks,
                      int maxValueTicks);

// Under both charts: each level beside its colour; then the mark of an
// abandoned round, or, when points are means, how many were left out.
struct LegendEntry {
  enum Kind { Level, Abandoned, LeftOut } kind = Level;
  int level = 0;  // for Level
  int count = 0;  // for LeftOut
  bool operator==(const LegendEntry&) const = default;
};
std::vector<LegendEntry> pupilLegend(const std::vector<LoggedRound>& rounds);
// The full names of the levels shown, one a line, for the legend's tool tip.
QString levelNamesText(const std::vector<LoggedRound>& rounds);

}  // namespace zembrolle
