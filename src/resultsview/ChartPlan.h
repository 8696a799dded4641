// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a pupil's charts show the rounds: one point per round while they are
// few enough to tell apart, else one point per level and day, or per level
// and week, the mean of that day's or week's finished rounds. The time axis
// runs between whole minutes or whole days, so no two of its labels read
// the same, and names the hours when every round fell on one day.

#include <QDateTime>
#include <QString>

#include <cmath>
#include <vector>

#include "results/LoggedRound.h"

namespace zembrolle {

enum class ChartStep { Round, Day, Week };

// Beyond this many points a line of rounds can no longer be followed by eye.
inline constexpr int MaxChartPoints = 60;

// The step for these round times, oldest first.
ChartStep chartStep(const std::vector<QDateTime>& times);

struct ChartPoint {
  QDateTime at;        // the round's time; for a day or week, noon of its middle day
  int level = 0;
  double value = 0;    // the round's value, or the mean over the finished rounds
  int rounds = 0;      // rounds behind the point
  bool abandoned = false;  // a single round left before its last item
  bool operator==(const ChartPoint&) const = default;
};

// The points of one chart: every round for ChartStep::Round, abandoned ones
// marked; for a day or week, one point per level over the finished rounds
// (a group of abandoned rounds alone has no point). `rounds` oldest first.
std::vector<ChartPoint> chartPoints(const std::vector<LoggedRound>& rounds, ChartStep step,
                                    int (*value)(const LoggedRound&));

struct TimeAxis {
  QDateTime from;
  QDateTime to;
  int tickCount = 2;  // ticks from `from` to `to`, evenly spaced
  QString format;     // for QDateTime::toString

  // Every tick's label, as the chart will show them.
  QStringList labels() const;
  // Where `when` lies along the axis: 0 at `from`, 1 at `to`.
  double along(const QDateTime& when) const;
};

// An axis that holds every time strictly inside it, at most `maxTicks`
// ticks (2 or more) on whole steps.
TimeAxis timeAxis(const QDateTime& first, const QDateTime& last, int maxTicks);

// A value axis on whole steps of 1, 2 or 5 times a power of ten, starting
// at zero or below the lowest value, with room above the highest and at most
// `maxTicks` labels (2 or more), so a short chart never elides them.
struct ValueAxis {
  double from = 0;
  double to = 1;
  double step = 1;
  int tickCount() const { return int(std::lround((to - from) / step)) + 1; }
  // Where `value` lies along the axis: 0 at `from`, 1 at `to`.
  double along(double value) const { return (value - from) / (to - from); }
  bool operator==(const ValueAxis&) const = default;
};

ValueAxis valueAxis(double lowest, double highest, int maxTicks);

// The least step of 1, 2 or 5 times a power of ten (a tenth, a hundredth
// too) that is not below `wanted`: every chart's axis counts in such steps.
double niceStep(double wanted);

}  // namespace zembrolle
