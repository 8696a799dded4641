// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil's charts stay readable however many rounds they show: a point per
// round while they are few or all of one day, else per day or per week;
// abandoned rounds are marked, and a day's or week's point is the mean of
// its finished rounds; the time axis never repeats a label and holds every
// round inside it.
#include <gtest/gtest.h>

#include <QSet>

#include "resultsview/ChartPlan.h"
#include "results/CsvLogFormat.h"
#include "results/tests/QtPrinters.h"

using namespace zembrolle;

namespace {

// Held without a zone, as the log's times are.
QDateTime at(const char* text) {
  QDateTime when = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
  when.setTimeSpec(Qt::UTC);
  return when;
}

// `count` times from `first`, `apart` minutes apart, on `days` days.
std::vector<QDateTime> times(const char* first, int count, int days, int apart = 3) {
  std::vector<QDateTime> result;
  const QDateTime start = at(first);
  const int perDay = (count + days - 1) / days;
  for (int i = 0; i < count; ++i) result.push_back(start.addDays(i / perDay).addSecs(60 * apart * (i % perDay)));
  return result;
}

LoggedRound round(const char* when, int level, int points, int progress = 40) {
  LoggedRound r;
  r.quando = at(when);
  r.livello = level;
  r.punti = points;
  r.avanzamento = progress;
  return r;
}

int pointsOf(const LoggedRound& r) { return r.punti; }

}  // namespace

TEST(ChartStep, IsOneRoundWhileFewOrOfOneDayElseADayOrAWeek) {
  const struct { const char* what; std::vector<QDateTime> times; ChartStep step; } cases[] = {
      {"none", {}, ChartStep::Round},
      {"one", times("2024-06-10 09:00", 1, 1), ChartStep::Round},
      {"as many as can be told apart", times("2024-06-10 09:00", MaxChartPoints, 20), ChartStep::Round},
      {"a busy day", times("2024-06-10 08:00", 150, 1, 2), ChartStep::Round},
      {"one more than can be told apart", times("2024-06-10 09:00", MaxChartPoints + 1, 20), ChartStep::Day},
      {"a round a day for two months", times("2024-06-10 09:00", MaxChartPoints, MaxChartPoints),
       ChartStep::Round},
      {"days as many as can be told apart", times("2024-06-10 09:00", 600, MaxChartPoints), ChartStep::Day},
      {"a day more", times("2024-06-10 09:00", 610, MaxChartPoints + 1), ChartStep::Week},
      {"a school year", times("2025-09-15 08:30", 3300, 200), ChartStep::Week},
  };
  for (const auto& c : cases) EXPECT_EQ(chartStep(c.times), c.step) << c.what;
}

TEST(ChartPoints, MarkAbandonedRoundsAndAverageTheFinishedOnesOfADayOrWeek) {
  // Sunday 16 and Monday 17 June fall in two weeks; the abandoned round
  // (progress 12) is a point of its own when rounds are shown one by one
  // and counts in no mean.
  const std::vector<LoggedRound> rounds = {
      round("2024-06-16 10:00", 1, 100), round("2024-06-16 10:05", 2, 50),
      round("2024-06-16 10:10", 1, 200), round("2024-06-17 09:00", 1, 31),
      round("2024-06-17 09:05", 1, 999, 12), round("2024-06-18 09:00", 1, 60),
  };
  using P = ChartPoint;
  const struct { ChartStep step; std::vector<ChartPoint> points; } cases[] = {
      {ChartStep::Round,
       {P{at("2024-06-16 10:00"), 1, 100, 1, false}, P{at("2024-06-16 10:05"), 2, 50, 1, false},
        P{at("2024-06-16 10:10"), 1, 200, 1, false}, P{at("2024-06-17 09:00"), 1, 31, 1, false},
        P{at("2024-06-17 09:05"), 1, 999, 1, true}, P{at("2024-06-18 09:00"), 1, 60, 1, false}}},
      {ChartStep::Day,
       {P{at("2024-06-16 12:00"), 1, 150, 2, false}, P{at("2024-06-16 12:00"), 2, 50, 1, false},
        P{at("2024-06-17 12:00"), 1, 31, 1, false}, P{at("2024-06-18 12:00"), 1, 60, 1, false}}},
      {ChartStep::Week,  // the weeks of Monday 10 and Monday 17, marked on their Thursdays
       {P{at("2024-06-13 12:00"), 1, 150, 2, false}, P{at("2024-06-13 12:00"), 2, 50, 1, false},
        P{at("2024-06-20 12:00"), 1, 45.5, 2, false}}},
  };
  for (const auto& c : cases) {
    const std::vector<ChartPoint> points = chartPoints(rounds, c.step, pointsOf);
    ASSERT_EQ(points.size(), c.points.size()) << int(c.step);
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].at, c.points[i].at) << int(c.step) << " point " << i;
      EXPECT_EQ(points[i].level, c.points[i].level) << int(c.step) << " point " << i;
      EXPECT_DOUBLE_EQ(points[i].value, c.points[i].value) << int(c.step) << " point " << i;
      EXPECT_EQ(points[i].rounds, c.points[i].rounds) << int(c.step) << " point " << i;
      EXPECT_EQ(points[i].abandoned, c.points[i].abandoned) << int(c.step) << " point " << i;
    }
  }
}

TEST(TimeAxis, NamesHoursForOneDayAndNeverRepeatsALabel) {
  // Hand-worked axes, then the same rules over spans from one round to
  // two years: at most the ticks asked for, every time inside the axis,
  // no label twice.
  const struct { const char* first; const char* last; int maxTicks; QStringList labels; } cases[] = {
      {"2024-06-10 09:14", "2024-06-10 09:14", 5, {"09:13", "09:14", "09:15"}},
      {"2024-06-10 09:10", "2024-06-10 10:05", 5, {"09:00", "09:20", "09:40", "10:00", "10:20"}},
      {"2024-06-10 09:00", "2024-06-11 10:00", 5, {"09/06", "10/06", "11/06"}},
      {"2024-06-10 09:00", "2024-06-20 10:00", 4, {"09/06", "13/06", "17/06", "21/06"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(timeAxis(at(c.first), at(c.last), c.maxTicks).labels(), c.labels) << c.first << " " << c.last;
  }
  const QDateTime first = at("2024-09-16 08:30");
  for (const int maxTicks : {2, 3, 5, 8}) {
    for (const qint64 minutes : {0LL, 1LL, 7LL, 59LL, 61LL, 300LL, 600LL, 1440LL, 3000LL, 10'000LL, 60'000LL,
                                 130'000LL, 400'000LL, 1'100'000LL}) {
      const QDateTime last = first.addSecs(60 * minutes);
      const TimeAxis axis = timeAxis(first, last, maxTicks);
      const QStringList labels = axis.labels();
      SCOPED_TRACE(testing::Message() << maxTicks << " ticks, " << minutes << " minutes: "
                                      << labels.join(u' ').toStdString());
      EXPECT_GE(axis.tickCount, 2);
      EXPECT_LE(axis.tickCount, maxTicks);
      EXPECT_LT(axis.from, first);
      EXPECT_GT(axis.to, last);
      // Drawn inside the chart, never on its edges.
      EXPECT_GT(axis.along(first), 0);
      EXPECT_LT(axis.along(last), 1);
      EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
      EXPECT_EQ(axis.format == "HH:mm", first.date() == last.date());
    }
  }
}

TEST(ValueAxis, StepsOfOneTwoOrFiveWithinTheLabelsThatFit) {
  const struct {
    double lowest, highest;
    int maxTicks;
    ValueAxis axis;
  } cases[] = {
      {0, 8, 6, {0, 10, 2}},         // errors of a few rounds
      {0, 8, 3, {0, 10, 5}},         // the same on a short chart
      {0, 0, 4, {0, 1, 1}},          // no error at all
      {0, 1499, 4, {0, 2000, 1000}}, // points
      {0, 1499, 6, {0, 2000, 500}},
  };
  for (const auto& c : cases) {
    const ValueAxis axis = valueAxis(c.lowest, c.highest, c.maxTicks);
    EXPECT_EQ(axis, c.axis) << c.lowest << ".." << c.highest << " in " << c.maxTicks;
    EXPECT_LE(axis.tickCount(), c.maxTicks);
    EXPECT_LT(c.highest, axis.to);
    EXPECT_LE(axis.from, c.lowest);
  }
}

TEST(NiceStep, IsTheLeastOneTwoOrFiveTimesAPowerOfTenNotBelowTheWish) {
  // Seconds per key want tenths; points want hundreds.
  const struct { double wanted, step; } cases[] = {
      {0.07, 0.1}, {0.3, 0.5}, {0.5, 0.5}, {1, 1}, {1.01, 2}, {2.5, 5}, {7, 10}, {12, 20}, {450, 500}, {0, 1e-6},
  };
  for (const auto& c : cases) EXPECT_NEAR(niceStep(c.wanted), c.step, c.step * 1e-9) << c.wanted;
}
