// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/TrendPlan.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "resultsview/ChartPlan.h"
#include "resultsview/LevelName.h"

namespace zembrolle {

std::optional<double> trendValue(const TrendPoint& point, TrendMeasure measure) {
  if (measure == TrendMeasure::Accuracy) return point.accuracy;
  // Speed is the mean in milliseconds per character turned into seconds: 1200 gives 1.2.
  if (point.meanMillis) return *point.meanMillis / 1000.0;
  return std::nullopt;
}

QString trendValueText(double value, TrendMeasure measure) {
  // A share of 0.853 gives "85%"; speed keeps one decimal with a comma, 1.24 giving "1,2 s".
  if (measure == TrendMeasure::Accuracy) return QStringLiteral("%1%").arg(std::lround(value * 100));
  return QString::number(value, 'f', 1).replace(u'.', u',') + QStringLiteral(" s");
}

QString trendPointText(const TrendPoint& point, TrendMeasure measure) {
  QStringList parts;
  const std::optional<double> value = trendValue(point, measure);
  // A point without a value still shows its label, with a dash in place of the figure.
  parts << QStringLiteral("%1: %2").arg(point.label, value ? trendValueText(*value, measure) : QStringLiteral("-"));
  if (point.finished > 0)
    parts << (point.finished == 1 ? QStringLiteral("1 partita") : QStringLiteral("%1 partite").arg(point.finished));
  if (point.abandoned > 0)
    parts << (point.abandoned == 1 ? QStringLiteral("1 interrotta")
                                   : QStringLiteral("%1 interrotte").arg(point.abandoned));
  // A level of 0 or below adds nothing to the text.
  if (point.level > 0) parts << levelShortName(point.level);
  return parts.join(QStringLiteral(", "));
}

TrendScale trendScale(const std::vector<TrendPoint>& points, TrendMeasure measure) {
  // Accuracy always takes the default scale, 0 to 1 in steps of 0.25.
  if (measure == TrendMeasure::Accuracy) return {};
  double highest = 0;
  for (const TrendPoint& point : points)
    if (const std::optional<double> value = trendValue(point, measure)) highest = std::max(highest, *value);
  // No timed character at all: a scale of one second, not of nothing.
  if (highest <= 0) return {1, 0.5};
  // Five per cent of headroom keeps the slowest point below the top: a highest of 3.8 s gives room
  // 3.99, and if niceStep gives 1 for 0.9975, a top of 4 in steps of 1.
  const double room = highest * 1.05;
  const double step = niceStep(room / 4);
  // The top is the room rounded up to whole steps, and never less than one step.
  return {std::max(step, std::ceil(room / step) * step), step};
}

std::vector<LevelRun> levelRuns(const std::vector<TrendPoint>& points) {
  std::vector<LevelRun> runs;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A level change starts a new run and every point moves the current run's end past itself:
    // levels 2, 2, 3 give {0, 2, 2} and {2, 3, 3}.
    if (runs.empty() || runs.back().level != points[i].level) runs.push_back({i, i, points[i].level});
    runs.back().end = i + 1;
  }
  return runs;
}

}  // namespace zembrolle
