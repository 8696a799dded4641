// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a trend chart draws: accuracy from 0 to 100 % in quarters, speed
// from 0 with the slowest point under the top, the levels' runs under the
// points, and each point told in words.
#include <gtest/gtest.h>

#include "resultsview/TrendPlan.h"
#include "results/tests/QtPrinters.h"

using namespace zembrolle;

namespace {

// Builds a point for one day labelled "10/03" with one finished round, the given level, an
// accuracy that defaults to 1, and an optional mean time in milliseconds, so each case sets only
// what it tests.
TrendPoint point(int level, std::optional<double> millis = std::nullopt, double accuracy = 1) {
  TrendPoint p;
  p.label = QStringLiteral("10/03");
  p.finished = 1;
  p.level = level;
  p.accuracy = accuracy;
  p.meanMillis = millis;
  return p;
}

}  // namespace

// Each case gives the expected top and step of the scale, and the loop also checks that no point's
// value lies above the top. For example, 800 and 1300 ms read as 0.8 s and 1.3 s, so the expected
// top is 1.5 with steps of 0.5.
TEST(TrendScale, HoldsEveryPointOnStepsOfOneTwoOrFive) {
  const struct { const char* what; std::vector<TrendPoint> points; TrendMeasure measure; TrendScale scale; } cases[] = {
      {"accuracy", {point(1, 9000)}, TrendMeasure::Accuracy, {1, 0.25}},
      {"a second and a third", {point(1, 800), point(1, 1300)}, TrendMeasure::Speed, {1.5, 0.5}},
      {"slow beginnings", {point(1, 9000)}, TrendMeasure::Speed, {10, 5}},
      {"quick fingers", {point(1, 250)}, TrendMeasure::Speed, {0.3, 0.1}},
      {"nothing timed", {point(1)}, TrendMeasure::Speed, {1, 0.5}},
  };
  for (const auto& c : cases) {
    const TrendScale scale = trendScale(c.points, c.measure);
    EXPECT_NEAR(scale.top, c.scale.top, 1e-9) << c.what;
    EXPECT_NEAR(scale.step, c.scale.step, 1e-9) << c.what;
    for (const TrendPoint& p : c.points) {
      // A point with no value for the measure, like the untimed one, is skipped by this check.
      if (const std::optional<double> v = trendValue(p, c.measure)) {
        EXPECT_LE(*v, scale.top) << c.what;
      }
    }
  }
}

TEST(LevelRuns, JoinNeighbouringPointsOfOneLevel) {
  const std::vector<TrendPoint> points = {point(1), point(1), point(2), point(0), point(0), point(1)};
  // Each expected run reads as first index, one past its last index, and level. The first and last
  // points are both level 1 but give two runs, because only neighbours join.
  const std::vector<LevelRun> runs = {{0, 2, 1}, {2, 3, 2}, {3, 5, 0}, {5, 6, 1}};
  EXPECT_EQ(levelRuns(points), runs);
  EXPECT_TRUE(levelRuns({}).empty());
}

// The expected texts use a decimal comma and the singular or plural of the round words. An untimed
// point with no finished rounds shows neither the count nor, at level 0, the level.
TEST(TrendPointText, TellsTheValueTheRoundsAndTheLevel) {
  TrendPoint mixed = point(4, 1260, 0.854);
  mixed.finished = 3;
  mixed.abandoned = 1;
  TrendPoint left = point(0);
  left.finished = 0;
  left.abandoned = 2;
  // With no accuracy, the value is shown as a dash.
  left.accuracy.reset();
  const struct { TrendPoint point; TrendMeasure measure; QString text; } cases[] = {
      {mixed, TrendMeasure::Accuracy, "10/03: 85%, 3 partite, 1 interrotta, Liv.4"},
      {mixed, TrendMeasure::Speed, "10/03: 1,3 s, 3 partite, 1 interrotta, Liv.4"},
      {point(2, 400), TrendMeasure::Speed, "10/03: 0,4 s, 1 partita, Liv.2"},
      {left, TrendMeasure::Accuracy, "10/03: -, 2 interrotte"},
  };
  for (const auto& c : cases) EXPECT_EQ(trendPointText(c.point, c.measure), c.text);
}
