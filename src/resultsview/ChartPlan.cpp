// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/ChartPlan.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "resultsview/ClassFigures.h"

namespace zembrolle {
namespace {

// Days and weeks are marked at noon: an hour of daylight saving moves a
// mark, never onto another day.
const QTime Noon(12, 0);

QDate groupDay(const QDate& day, ChartStep step) {
  return step == ChartStep::Week ? day.addDays(1 - day.dayOfWeek()) : day;
}

// A wall-clock time in the same terms as the log's times (which are held
// without a zone, as written).
QDateTime wallClock(const QDate& day, const QTime& time, const QDateTime& like) {
  return QDateTime(day, time, like.timeSpec());
}

QDateTime groupMiddle(const QDate& start, ChartStep step, const QDateTime& like) {
  return wallClock(step == ChartStep::Week ? start.addDays(3) : start, Noon, like);
}

}  // namespace

ChartStep chartStep(const std::vector<QDateTime>& times) {
  if (times.empty()) return ChartStep::Round;
  const bool oneDay = times.front().date() == times.back().date();
  if (oneDay || std::ssize(times) <= MaxChartPoints) return ChartStep::Round;
  int days = 1;
  for (std::size_t i = 1; i < times.size(); ++i) {
    if (times[i].date() != times[i - 1].date()) ++days;
  }
  return days <= MaxChartPoints ? ChartStep::Day : ChartStep::Week;
}

std::vector<ChartPoint> chartPoints(const std::vector<LoggedRound>& rounds, ChartStep step,
                                    int (*value)(const LoggedRound&)) {
  std::vector<ChartPoint> points;
  if (step == ChartStep::Round) {
    for (const LoggedRound& round : rounds) {
      points.push_back({round.quando, round.livello, double(value(round)), 1, !isFinished(round)});
    }
    return points;
  }
  struct Sum {
    qint64 total = 0;
    int count = 0;
  };
  std::map<std::pair<QDate, int>, Sum> groups;
  if (rounds.empty()) return points;
  for (const LoggedRound& round : rounds) {
    if (!isFinished(round)) continue;
    Sum& sum = groups[{groupDay(round.quando.date(), step), round.livello}];
    sum.total += value(round);
    ++sum.count;
  }
  for (const auto& [key, sum] : groups) {
    points.push_back({groupMiddle(key.first, step, rounds.front().quando), key.second, double(sum.total) / sum.count,
                      sum.count, false});
  }
  return points;
}

QStringList TimeAxis::labels() const {
  QStringList texts;
  const qint64 start = from.toMSecsSinceEpoch();
  const qint64 span = to.toMSecsSinceEpoch() - start;
  for (int i = 0; i < tickCount; ++i) {
    const qint64 at = start + (tickCount > 1 ? span * i / (tickCount - 1) : 0);
    texts << QDateTime::fromMSecsSinceEpoch(at, from.timeSpec()).toString(format);
  }
  return texts;
}

double TimeAxis::along(const QDateTime& when) const {
  const double span = double(from.msecsTo(to));
  return span > 0 ? double(from.msecsTo(when)) / span : 0.5;
}

TimeAxis timeAxis(const QDateTime& first, const QDateTime& last, int maxTicks) {
  maxTicks = std::max(maxTicks, 2);
  TimeAxis axis;
  if (first.date() == last.date()) {
    // The hours of one day, on whole minutes.
    axis.format = QStringLiteral("HH:mm");
    const QDateTime midnight = wallClock(first.date(), QTime(0, 0), first);
    const qint64 firstMinute = midnight.secsTo(first) / 60;
    const double lastMinute = double(midnight.secsTo(last)) / 60;
    for (const int step : {1, 2, 5, 10, 15, 20, 30, 60, 120, 180, 240, 360, 0}) {
      qint64 start = 0;
      int intervals = 0;
      if (step > 0) {
        start = firstMinute / step * step;
        if (start * 60 == midnight.secsTo(first)) start -= step;  // inside, not on the edge
        intervals = int(std::floor((lastMinute - double(start)) / step)) + 1;
        if (intervals + 1 > maxTicks) continue;
      } else {
        // Too few ticks for whole steps: as many as asked, a whole number
        // of minutes apart.
        start = firstMinute - (firstMinute * 60 == midnight.secsTo(first) ? 1 : 0);
        intervals = maxTicks - 1;
      }
      const int every = step > 0 ? step : int(std::floor((lastMinute - double(start)) / intervals)) + 1;
      axis.from = midnight.addSecs(start * 60);
      axis.to = midnight.addSecs((start + qint64(intervals) * every) * 60);
      axis.tickCount = intervals + 1;
      return axis;
    }
  }
  // Whole days, marked at noon.
  QDateTime start = wallClock(first.date(), Noon, first);
  if (start >= first) start = start.addDays(-1);
  const qint64 spanDays = start.date().daysTo(last.date()) + 1;
  axis.format = spanDays >= 365 ? QStringLiteral("dd/MM/yy") : QStringLiteral("dd/MM");
  // Whole weeks beyond a few days, so the last tick is never far past
  // the last round.
  std::vector<qint64> steps = {1, 2, 3, 4, 5};
  for (qint64 weeks = 1; weeks <= 52; ++weeks) steps.push_back(7 * weeks);
  steps.push_back((spanDays + maxTicks - 2) / (maxTicks - 1) + 7);
  for (const qint64 step : steps) {
    QDateTime from = start;
    // Weeks from a Monday, as the school's weeks run.
    if (step % 7 == 0) from = from.addDays(1 - from.date().dayOfWeek());
    qint64 intervals = 1;
    while (from.addDays(intervals * step) <= last) ++intervals;
    if (intervals + 1 <= maxTicks || step == steps.back()) {
      axis.from = from;
      axis.to = from.addDays(intervals * step);
      axis.tickCount = int(intervals + 1);
      return axis;
    }
  }
  return axis;
}

ValueAxis valueAxis(double lowest, double highest, int maxTicks) {
  maxTicks = std::max(maxTicks, 2);
  const double from = std::min(0.0, lowest);
  // A little room above the highest point, so its marker is not cut.
  const double top = std::max(highest, from) + (std::max(highest, from) - from) / 10 + 1;
  // Counts of points or errors: whole steps.
  const double step = niceStep(std::max((top - from) / (maxTicks - 1), 1.0));
  ValueAxis axis;
  axis.step = step;
  axis.from = std::floor(from / step) * step;
  axis.to = std::ceil(top / step) * step;
  return axis;
}

double niceStep(double wanted) {
  wanted = std::max(wanted, 1e-6);
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  for (const double times : {1.0, 2.0, 5.0})
    if (times * power >= wanted) return times * power;
  return 10 * power;
}

}  // namespace zembrolle
