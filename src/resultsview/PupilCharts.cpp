// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/PupilCharts.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "content/Levels.h"

namespace zembrolle {
namespace {

// These are passed as the measure chartPoints reads from each round.
int pointsOf(const LoggedRound& round) { return round.punti; }
int errorsOf(const LoggedRound& round) { return round.errori; }

struct MeasureWords {
  QString perRound;  // the title when every round is a point
  QString perGroup;  // the title when a point is a day's or week's mean
  QString axis;
};

MeasureWords wordsOf(PupilMeasure measure) {
  if (measure == PupilMeasure::Points)
    return {QStringLiteral("Punti per partita"), QStringLiteral("Punti medi"), QStringLiteral("Punti")};
  return {QStringLiteral("Errori per partita"), QStringLiteral("Errori medi"), QStringLiteral("Errori")};
}

// For example, Day with points gives "Punti medi al giorno". The last return covers a value
// outside the enum.
QString chartTitle(const MeasureWords& words, ChartStep step) {
  switch (step) {
    case ChartStep::Round: return words.perRound;
    case ChartStep::Day: return words.perGroup + QStringLiteral(" al giorno");
    case ChartStep::Week: return words.perGroup + QStringLiteral(" alla settimana");
  }
  return words.perRound;
}

// The step depends only on the rounds' times, so the chart's title and the legend computed from
// the same rounds agree.
ChartStep stepFor(const std::vector<LoggedRound>& rounds) {
  std::vector<QDateTime> times;
  times.reserve(rounds.size());
  for (const LoggedRound& round : rounds) times.push_back(round.quando);
  return chartStep(times);
}

}  // namespace

// book.pupils()[pupil].rounds holds indices into book.rounds(), and pupil must be a valid index.
// stable_sort keeps rounds logged in the same second in book order.
std::vector<LoggedRound> shownRounds(const ResultsBook& book, int pupil, const RoundFilter& filter) {
  std::vector<LoggedRound> rounds;
  for (const int index : book.pupils()[std::size_t(pupil)].rounds) {
    const LoggedRound& round = book.rounds()[std::size_t(index)];
    if (filter.accepts(round)) rounds.push_back(round);
  }
  std::stable_sort(rounds.begin(), rounds.end(),
                   [](const LoggedRound& a, const LoggedRound& b) { return a.quando < b.quando; });
  return rounds;
}

QString pupilRoundsTitle(const QString& name, std::size_t rounds) {
  return QStringLiteral("%1: %2 %3")
      .arg(name)
      .arg(rounds)
      .arg(rounds == 1 ? QStringLiteral("partita") : QStringLiteral("partite"));
}

PupilChart pupilChart(const std::vector<LoggedRound>& rounds, PupilMeasure measure, int maxTimeTicks,
                      int maxValueTicks) {
  const MeasureWords words = wordsOf(measure);
  const ChartStep step = stepFor(rounds);
  PupilChart chart;
  chart.title = chartTitle(words, step);
  chart.axisTitle = words.axis;
  const std::vector<ChartPoint> points =
      chartPoints(rounds, step, measure == PupilMeasure::Points ? pointsOf : errorsOf);
  // With no points, the chart keeps its titles but has no lines and no axes.
  if (points.empty()) return chart;
  std::map<int, std::vector<ChartPoint>> byLevel;
  // Starting from 0 and 1 keeps zero on the value axis and spans at least 0 to 1. All-zero errors
  // give 0 to 1, and points from 5 to 40 give 0 to 40.
  double lowest = 0;
  double highest = 1;
  // Abandoned points go apart whatever their level. The rest are grouped per level in a std::map,
  // so lines come out in ascending level order.
  for (const ChartPoint& point : points) {
    (point.abandoned ? chart.abandoned : byLevel[point.level]).push_back(point);
    lowest = std::min(lowest, point.value);
    highest = std::max(highest, point.value);
  }
  for (auto& [level, line] : byLevel) chart.lines.push_back({level, std::move(line)});
  // The first and last points bound the time axis.
  chart.time = timeAxis(points.front().at, points.back().at, maxTimeTicks);
  chart.values = valueAxis(lowest, highest, maxValueTicks);
  return chart;
}

// Finished rounds contribute their levels, each once and ascending. Unfinished rounds are only
// counted. When every round is a point, abandoned ones are drawn, so the legend gets their mark;
// for means they are left out, and the entry carries their count, e.g. 3.
std::vector<LegendEntry> pupilLegend(const std::vector<LoggedRound>& rounds) {
  std::set<int> levels;
  int abandoned = 0;
  for (const LoggedRound& round : rounds) {
    if (isFinished(round)) {
      levels.insert(round.livello);
    } else {
      ++abandoned;
    }
  }
  std::vector<LegendEntry> entries;
  for (const int level : levels) entries.push_back({LegendEntry::Level, level, 0});
  if (abandoned > 0) {
    if (stepFor(rounds) == ChartStep::Round) {
      entries.push_back({LegendEntry::Abandoned, 0, 0});
    } else {
      entries.push_back({LegendEntry::LeftOut, 0, abandoned});
    }
  }
  return entries;
}

// emplace keeps the first exercise text seen for each level. A level findLevel knows shows its own
// text; any other, 0 included, shows the exercise as logged. Lines are in level order.
QString levelNamesText(const std::vector<LoggedRound>& rounds) {
  std::map<int, QString> names;
  for (const LoggedRound& round : rounds) names.emplace(round.livello, round.esercizio);
  QStringList lines;
  for (const auto& [level, exercise] : names) {
    const std::optional<Level> known = findLevel(level);
    lines << (known ? QString::fromUtf16(known->text) : exercise);
  }
  return lines.join(u'\n');
}

}  // namespace zembrolle
