// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher's keyboard and trend charts are drawn from: the colour
// of a rate, the keys a character is laid on, rounds grouped into points,
// the hardest keys and the pupils stuck on them, and the words for a key.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "resultsview/ClassKeys.h"
#include "resultsview/HeatScale.h"
#include "resultsview/KeyDetailsText.h"
#include "resultsview/KeyTrends.h"
#include "resultsview/KeyboardFigures.h"
#include "resultsview/HardKeys.h"
#include "results/tests/QtPrinters.h"
#include "resultsview/tests/KeyFiguresByHand.h"
#include "typing/ItalianKeyboard.h"

using namespace zembrolle;
using zembrolle::testing::figures;

namespace {

RoundKeys round(const char* start, int level, int characters, int rightFirst, int typed, qint64 millis,
                bool abandoned = false) {
  RoundKeys r;
  r.start = QDateTime::fromString(QString::fromLatin1(start), Qt::ISODate);
  r.end = r.start.addSecs(90);
  r.livello = level;
  r.characters = characters;
  r.rightFirstKey = rightFirst;
  r.typed = typed;
  r.millisSum = millis;
  r.abandoned = abandoned;
  return r;
}

// WCAG relative luminance, to compare fills as a grey print shows them.
double luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST(HeatScale, ARateFallsInItsBandAndTakesItsColour) {
  // Band bounds belong to the band above; what is not a rate is calm, more
  // wrong keys than tries is alarming.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct { double rate; int band; } table[] = {
      {0.0, 0}, {0.049, 0}, {0.05, 1}, {0.149, 1}, {0.15, 2}, {0.2999, 2}, {0.30, 3},
      {0.4999, 3}, {0.5, 4}, {1.0, 4}, {2.5, 4}, {-0.2, 0}, {nan, 0},
  };
  for (const auto& row : table) {
    EXPECT_EQ(rateBand(row.rate), row.band) << row.rate;
    EXPECT_EQ(rateColour(row.rate), bandColour(row.band)) << row.rate;
  }
  const struct { int millis; int band; } times[] = {
      {0, 0}, {799, 0}, {800, 1}, {1199, 1}, {1200, 2}, {1800, 3}, {2499, 3}, {2500, 4}, {60000, 4},
  };
  for (const auto& row : times) EXPECT_EQ(timeBand(row.millis), row.band) << row.millis;
}

TEST(HeatScale, ReadsInGreyAndKeepsItsFiguresReadable) {
  // Each band darker than the one before (a grey print keeps the order),
  // the worst two hatched, the figure's ink readable on every fill, and the
  // never-expected grey lighter than every band but unlike the calm one.
  for (int band = 1; band < HeatBandCount; ++band)
    EXPECT_LT(luminance(bandColour(band)), luminance(bandColour(band - 1)) - 0.05) << band;
  for (int band = 0; band < HeatBandCount; ++band) {
    EXPECT_GE(contrast(bandColour(band), bandInk(band)), 4.5) << band;
    EXPECT_EQ(bandPattern(band) != Qt::NoBrush, band >= 3) << band;
    EXPECT_FALSE(rateBandText(band).isEmpty());
  }
  EXPECT_NE(bandPattern(3), bandPattern(4));
  EXPECT_NE(neutralKeyColour(), bandColour(0));
  EXPECT_EQ(rateBandText(0), "meno del 5%");
  EXPECT_EQ(rateBandText(2), "dal 15 al 30%");
  EXPECT_EQ(timeBandText(4), "2,5 s o pi\u00f9");
}

TEST(KeyboardFigures, EachCharacterLandsOnTheKeyThatTypesIt) {
  // Capitals and small accented letters share a key; a digit and its Shift
  // symbol are one key; a character of no key is kept apart, not lost.
  KeyTable table;
  table[u'Q'] = figures(12, 10, 5);
  table[u'1'] = figures(10, 8, 2);
  table[u'!'] = figures(3, 3, 1);
  table[QChar(0x00C8)] = figures(4, 4, 0);  // È
  table[QChar(0x00C9)] = figures(6, 5, 2);  // É
  table[QChar(0x00C7)] = figures(2, 2, 0);  // Ç, Shift of ò
  table[QChar(0x0416)] = figures(1, 0, 1);  // no Italian key
  const KeyboardFigures laid = onKeyboard(table);
  const auto at = [&](const char* name) { return laid.keys[std::size_t(keyboard::keyIndex(QLatin1String(name)))]; };
  EXPECT_EQ(at("AD01").figures, table[u'Q']);
  EXPECT_EQ(at("AE01").figures.expected, 13);
  EXPECT_EQ(at("AE01").figures.errors, 3);
  EXPECT_EQ(at("AE01").characters, (std::vector<QChar>{u'!', u'1'}));
  EXPECT_EQ(at("AD11").figures.expected, 10);
  EXPECT_EQ(at("AD11").characters.size(), 2u);
  EXPECT_EQ(at("AC10").figures, table[QChar(0x00C7)]);
  EXPECT_EQ(at("LFSH").figures.expected, 0);
  ASSERT_EQ(laid.elsewhere.size(), 1u);
  EXPECT_EQ(laid.elsewhere.begin()->first, QChar(0x0416));
}

TEST(KeyTrends, RoundsOfOneDayAreShownOneByOneAtTheirTimes) {
  // Accuracy and speed of each round; an abandoned round keeps its own
  // figures but is marked.
  const std::vector<RoundKeys> rounds{
      round("2025-03-10T09:05:00", 3, 40, 30, 38, 38000),
      round("2025-03-10T09:10:00", 4, 20, 10, 15, 30000, true),
      round("2025-03-10T08:55:00", 2, 40, 20, 40, 80000),
  };
  EXPECT_EQ(suggestedGrouping(rounds), TrendGrouping::Round);
  const std::vector<TrendPoint> points = trendPoints(rounds, TrendGrouping::Round);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].label, "08:55");
  EXPECT_DOUBLE_EQ(*points[0].accuracy, 0.5);
  EXPECT_DOUBLE_EQ(*points[0].meanMillis, 2000);
  EXPECT_EQ(points[1].label, "09:05");
  EXPECT_EQ(points[1].level, 3);
  EXPECT_FALSE(points[1].abandonedOnly());
  EXPECT_TRUE(points[2].abandonedOnly());
  EXPECT_DOUBLE_EQ(*points[2].accuracy, 0.5);
  EXPECT_EQ(points[2].level, 4);
}

TEST(KeyTrends, AWeekSumsItsFinishedRoundsAndCountsTheAbandonedOnes) {
  // Accuracy over the week's characters (not a mean of means), level the
  // highest finished one; a week of abandoned rounds only is marked.
  const std::vector<RoundKeys> rounds{
      round("2025-03-10T09:00:00", 2, 40, 40, 40, 40000),         // Monday
      round("2025-03-16T18:00:00", 5, 10, 0, 10, 60000),          // Sunday, same week
      round("2025-03-14T09:00:00", 9, 40, 10, 40, 40000, true),   // abandoned
      round("2025-03-17T09:00:00", 6, 40, 20, 20, 20000, true),   // next Monday
  };
  const std::vector<TrendPoint> weeks = trendPoints(rounds, TrendGrouping::Week);
  ASSERT_EQ(weeks.size(), 2u);
  EXPECT_EQ(weeks[0].label, "10/03");
  EXPECT_EQ(weeks[0].finished, 2);
  EXPECT_EQ(weeks[0].abandoned, 1);
  EXPECT_DOUBLE_EQ(*weeks[0].accuracy, 40.0 / 50.0);
  EXPECT_DOUBLE_EQ(*weeks[0].meanMillis, 100000.0 / 50.0);
  EXPECT_EQ(weeks[0].level, 5);
  EXPECT_EQ(weeks[1].label, "17/03");
  EXPECT_TRUE(weeks[1].abandonedOnly());
  const std::vector<TrendPoint> days = trendPoints(rounds, TrendGrouping::Day);
  EXPECT_EQ(days.size(), 4u);
}

TEST(KeyTrends, AYearOfRoundsIsGroupedByWeek) {
  // Many rounds: by day while the days are few, by week over a school year,
  // labels with the year when the rounds span two; a single day stays by
  // round even when it is busy.
  std::vector<RoundKeys> manyOneDay;
  for (int i = 0; i < 100; ++i)
    manyOneDay.push_back(round(qPrintable(QStringLiteral("2025-03-10T08:%1:00").arg(i % 60, 2, 10, QChar(u'0'))),
                               1, 40, 30, 40, 40000));
  EXPECT_EQ(suggestedGrouping(manyOneDay), TrendGrouping::Round);
  std::vector<RoundKeys> tenDays;
  std::vector<RoundKeys> year;
  const QDateTime first(QDate(2024, 9, 16), QTime(9, 0));
  for (int i = 0; i < 300; ++i) {
    RoundKeys r = round("2024-09-16T09:00:00", 1 + i % 18, 40, 30, 40, 40000);
    r.start = first.addDays(i % 10).addSecs(60 * i);
    tenDays.push_back(r);
    r.start = first.addDays(i);
    year.push_back(r);
  }
  EXPECT_EQ(suggestedGrouping(tenDays), TrendGrouping::Day);
  EXPECT_EQ(suggestedGrouping(year), TrendGrouping::Week);
  const std::vector<TrendPoint> weeks = trendPoints(year, TrendGrouping::Week);
  EXPECT_EQ(weeks.size(), 43u);
  EXPECT_EQ(weeks.front().label, "16/09/24");
  int rounds = 0;
  for (const TrendPoint& week : weeks) rounds += week.finished;
  EXPECT_EQ(rounds, 300);
}

TEST(KeyTrends, AnAbandonedRoundReachesNoLevelButItsTimeCounts) {
  const std::vector<RoundKeys> rounds{
      round("2025-03-10T09:00:00", 3, 40, 40, 40, 0),
      round("2025-03-12T09:00:00", 18, 20, 10, 10, 0, true),
      round("2025-03-11T09:00:00", 5, 40, 40, 40, 0),
  };
  const RoundsSummary summary = summarizeRounds(rounds);
  EXPECT_EQ(summary.rounds, 3);
  EXPECT_EQ(summary.abandoned, 1);
  EXPECT_EQ(summary.highestLevel, 5);
  EXPECT_EQ(summary.playedSeconds, 270);
  EXPECT_EQ(summary.first, QDate(2025, 3, 10));
  EXPECT_EQ(summary.last, QDate(2025, 3, 12));
  const struct { qint64 seconds; const char* text; } times[] = {
      {40, "40 s"}, {89, "1 min"}, {720, "12 min"}, {3600 + 5 * 60, "1 h 05 min"}, {26 * 3600, "26 h 00 min"},
  };
  for (const auto& t : times) EXPECT_EQ(playedTimeText(t.seconds), t.text);
}

TEST(KeyDetailsText, SaysEveryFigureOfAKey) {
  KeyOnKeyboard key;
  key.characters = {u'!', u'1'};
  key.characterFigures = {figures(2, 2, 0), figures(10, 8, 3, 9600, {{u'2', 2}, {u'q', 1}, {u'Q', 1}, {u'à', 1}, {u'w', 1}})};
  key.figures = key.characterFigures[0];
  key.figures.add(key.characterFigures[1]);
  EXPECT_EQ(keyDetailsLines(key, {}),
            (QStringList{"Tasto ! 1", "Tasso di errore: 42%", "Attesi: 12", "Giusti: 10", "Mancati: 2",
                         "Errori: 3", "Tempo medio: 1,0 s",
                         "Premuto invece: 2 (2 volte), Q (2 volte), W (1 volta)",
                         "!: 0 errori su 2; 1: 5 errori su 10"}));
  EXPECT_EQ(keyDetailsLines(KeyOnKeyboard{}, QStringLiteral("Z")), (QStringList{"Tasto Z", "Mai atteso"}));
}

TEST(ClassKeys, TheGroupIsSummedAndItsWorstPupilsNamedForAKey) {
  // Only the chosen pupils count; a pupil who met the key too rarely, or
  // does better there than the group, is not stuck.
  std::vector<PupilKeys> pupils(4);
  const char* names[] = {"Rossi Mario", "Bianchi Anna", "Verdi Luca", "Neri Sara"};
  for (int i = 0; i < 4; ++i) pupils[std::size_t(i)].key = pupils[std::size_t(i)].name = QString::fromLatin1(names[i]);
  pupils[0].keys[u'Q'] = figures(10, 5, 1);
  pupils[1].keys[u'Q'] = figures(10, 8, 3);
  pupils[2].keys[u'Q'] = figures(3, 3, 0);
  pupils[3].keys[u'Q'] = figures(20, 2, 20);
  pupils[0].keys[u'W'] = figures(10, 8, 1);  // 30 %
  pupils[1].keys[u'W'] = figures(10, 9, 1);  // 20 %
  pupils[2].keys[u'W'] = figures(10, 6, 2);  // 60 %
  pupils[0].keys[u'A'] = figures(10, 10, 0);
  const QSet<QString> chosen{"Rossi Mario", "Bianchi Anna", "Verdi Luca"};
  const KeyTable sum = groupKeys(pupils, chosen);
  EXPECT_EQ(sum.at(u'Q').expected, 23);
  EXPECT_EQ(sum.at(u'Q').errors, 4);
  EXPECT_EQ(sum.at(u'A').expected, 10);
  // Q: Rossi 60 %, Bianchi 50 %, Verdi met it 3 times only; the group 11
  // of 23, 48 %.
  const std::vector<StuckPupil> stuck = stuckPupils(pupils, chosen, u'Q', 5);
  ASSERT_EQ(stuck.size(), 2u);
  EXPECT_EQ(stuck[0].name, "Rossi Mario");
  EXPECT_EQ(stuck[1].name, "Bianchi Anna");
  // W: the group 11 of 30, 37 %: only Verdi does worse.
  const std::vector<StuckPupil> onW = stuckPupils(pupils, chosen, u'W', 5);
  ASSERT_EQ(onW.size(), 1u);
  EXPECT_EQ(onW[0].name, "Verdi Luca");
  EXPECT_EQ(stuckPupils(pupils, {"Rossi Mario", "Bianchi Anna"}, u'W', 1).front().name, "Rossi Mario");
  EXPECT_TRUE(stuckPupils(pupils, chosen, u'A', 5).empty());
  EXPECT_TRUE(groupKeys(pupils, {}).empty());
}
