// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a pupil improves: accuracy and speed by round, day or week, from the
// detailed log's rounds. A handful of rounds is shown one by one, a year of
// them week by week, so a chart stays readable whatever its size.

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "resultsview/ChartPlan.h"
#include "resultsview/KeyFigures.h"

namespace zembrolle {

// Trends group their rounds as the points and errors charts do.
using TrendGrouping = ChartStep;

struct TrendPoint {
  QDateTime start;      // of the group's first round
  QString label;        // "14:05" (rounds of one day), "12/03", "12/03/25" (over several years)
  int finished = 0;     // rounds of the group that were played to the end
  int abandoned = 0;    // rounds of the group ended with Escape
  // Over the finished rounds; over the abandoned ones when the group has
  // no other (then the point is marked, and not joined to the others).
  std::optional<double> accuracy;    // characters right at the first key, 0..1
  std::optional<double> meanMillis;  // per typed character
  int level = 0;  // highest level of those rounds; 0 when none names one
  bool abandonedOnly() const { return finished == 0 && abandoned > 0; }
};

// Round by round while they are few or all of one day, else day by day
// while the days are few, else week by week (chartStep's rule).
TrendGrouping suggestedGrouping(const std::vector<RoundKeys>& rounds);

// Points in time order; weeks start on Monday. Rounds with no start time
// are left out.
std::vector<TrendPoint> trendPoints(const std::vector<RoundKeys>& rounds, TrendGrouping grouping);

// What a family page says of the rounds as a whole.
struct RoundsSummary {
  int rounds = 0;
  int abandoned = 0;
  qint64 playedSeconds = 0;  // from each round's start to its end
  int highestLevel = 0;      // of a finished round: an abandoned one reached nothing
  QDate first;
  QDate last;
};
RoundsSummary summarizeRounds(const std::vector<RoundKeys>& rounds);

// "2 h 05 min", "12 min", "40 s".
QString playedTimeText(qint64 seconds);

}  // namespace zembrolle
