// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The selected pupil's charts: one line per level through its rounds in
// time order, abandoned rounds apart and never on a line, titles that say
// whether a point is a round or a day's or week's mean, axes that hold
// every point, and a legend naming what the charts show.
#include <gtest/gtest.h>

#include "resultsview/PupilCharts.h"
#include "results/tests/QtPrinters.h"

using namespace zembrolle;

namespace {

LoggedRound round(const QDateTime& when, int level, int points, int errors, int progress = 40) {
  LoggedRound r;
  r.nomeAlunno = QStringLiteral("Rossi Mario");
  r.esercizio = QStringLiteral("Liv.%1 - x").arg(level);
  r.quando = when;
  r.livello = level;
  r.punti = points;
  r.errori = errors;
  r.avanzamento = progress;
  return r;
}

const QDateTime Monday(QDate(2024, 6, 10), QTime(9, 0), Qt::UTC);

// `count` rounds, `perDay` a day, levels taking turns, every
// `abandonEvery`th left at item 12.
std::vector<LoggedRound> days(int count, int abandonEvery = 0, int perDay = 1) {
  std::vector<LoggedRound> rounds;
  for (int i = 0; i < count; ++i)
    rounds.push_back(round(Monday.addDays(i / perDay).addSecs(600 * (i % perDay)), 1 + i % 2, 100 + i, i % 7,
                           abandonEvery > 0 && i % abandonEvery == 0 ? 12 : 40));
  return rounds;
}

}  // namespace

TEST(PupilChart, DrawsALinePerLevelAndAbandonedRoundsApart) {
  const std::vector<LoggedRound> rounds = {round(Monday, 2, 300, 4), round(Monday.addSecs(300), 1, 100, 1),
                                           round(Monday.addSecs(600), 2, 999, 0, 12),
                                           round(Monday.addSecs(900), 2, 500, 2)};
  const PupilChart chart = pupilChart(rounds, PupilMeasure::Points, 5, 5);
  EXPECT_EQ(chart.title, "Punti per partita");
  EXPECT_EQ(chart.axisTitle, "Punti");
  ASSERT_EQ(chart.lines.size(), 2u);
  EXPECT_EQ(chart.lines[0].level, 1);
  EXPECT_EQ(chart.lines[1].level, 2);
  ASSERT_EQ(chart.lines[1].points.size(), 2u);
  EXPECT_EQ(chart.lines[1].points[1].value, 500);
  ASSERT_EQ(chart.abandoned.size(), 1u);
  EXPECT_EQ(chart.abandoned[0].value, 999);
  // Every point, the abandoned one too, lies inside both axes.
  for (const LoggedRound& r : rounds) {
    EXPECT_GT(chart.time.along(r.quando), 0);
    EXPECT_LT(chart.time.along(r.quando), 1);
    EXPECT_LT(chart.values.along(r.punti), 1);
  }
  EXPECT_TRUE(pupilChart({}, PupilMeasure::Errors, 5, 5).empty());
}

TEST(PupilChart, TitlesSayWhatAPointIs) {
  const struct { const char* what; std::vector<LoggedRound> rounds; PupilMeasure measure; QString title; } cases[] = {
      {"none", {}, PupilMeasure::Errors, "Errori per partita"},
      {"few rounds", days(10), PupilMeasure::Points, "Punti per partita"},
      {"more rounds than points", days(MaxChartPoints + 10, 0, 2), PupilMeasure::Errors, "Errori medi al giorno"},
      {"a year", days(3 * MaxChartPoints), PupilMeasure::Points, "Punti medi alla settimana"},
  };
  for (const auto& c : cases) EXPECT_EQ(pupilChart(c.rounds, c.measure, 5, 5).title, c.title) << c.what;
}

TEST(PupilChart, DotsALineOnlyWhileItsPointsCanBeToldApart) {
  const PupilChart busy = pupilChart(days(2 * MaxChartPoints + 20), PupilMeasure::Points, 5, 5);
  for (const LevelLine& line : busy.lines) EXPECT_EQ(line.dotted(), std::ssize(line.points) <= MaxChartPoints);
  std::vector<LoggedRound> oneDay;
  for (int i = 0; i < MaxChartPoints + 1; ++i) oneDay.push_back(round(Monday.addSecs(60 * i), 3, i, 0));
  const PupilChart crowded = pupilChart(oneDay, PupilMeasure::Points, 5, 5);
  ASSERT_EQ(crowded.lines.size(), 1u);
  EXPECT_FALSE(crowded.lines[0].dotted());
}

TEST(PupilLegend, NamesTheLevelsThenTheAbandonedRounds) {
  using E = LegendEntry;
  const struct { const char* what; std::vector<LoggedRound> rounds; std::vector<LegendEntry> entries; } cases[] = {
      {"none", {}, {}},
      {"levels in order, each once", {round(Monday, 3, 1, 0), round(Monday.addSecs(60), 1, 1, 0),
                                      round(Monday.addSecs(120), 3, 1, 0)},
       {{E::Level, 1, 0}, {E::Level, 3, 0}}},
      // An abandoned round reaches no level: its level is not named for it.
      {"a round left, shown as a mark", {round(Monday, 1, 1, 0), round(Monday.addSecs(60), 2, 1, 0, 12)},
       {{E::Level, 1, 0}, {E::Abandoned, 0, 0}}},
      {"rounds left out of the means", days(MaxChartPoints + 5, 10),
       {{E::Level, 1, 0}, {E::Level, 2, 0}, {E::LeftOut, 0, 7}}},
  };
  for (const auto& c : cases) EXPECT_EQ(pupilLegend(c.rounds), c.entries) << c.what;
}

TEST(ShownRounds, ArePupilsRoundsThroughTheFilterOldestFirst) {
  ResultsBook book;
  book.add({round(Monday.addDays(2), 1, 30, 0), round(Monday, 2, 10, 0), round(Monday.addDays(1), 1, 20, 0)});
  RoundFilter filter;
  filter.level = 1;
  const std::vector<LoggedRound> rounds = shownRounds(book, 0, filter);
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[0].punti, 20);
  EXPECT_EQ(rounds[1].punti, 30);
  EXPECT_EQ(pupilRoundsTitle(QStringLiteral("Rossi Mario"), rounds.size()), "Rossi Mario: 2 partite");
  EXPECT_EQ(pupilRoundsTitle(QStringLiteral("Rossi Mario"), 1), "Rossi Mario: 1 partita");
}
