// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/KeyTrends.h"

#include <algorithm>
#include <set>

namespace zembrolle {
namespace {

QDate groupDay(const QDate& day, TrendGrouping grouping) {
  // dayOfWeek runs from 1 (Monday) to 7, so a Wednesday (3) moves back 2 days to the Monday of its
  // week.
  return grouping == TrendGrouping::Week ? day.addDays(1 - day.dayOfWeek()) : day;
}

// Sums of a group's rounds of one kind (finished or abandoned).
struct Sums {
  qint64 characters = 0;
  qint64 rightFirstKey = 0;
  qint64 typed = 0;
  qint64 millisSum = 0;
  int rounds = 0;
  // The highest level among the rounds added.
  int level = 0;
  void add(const RoundKeys& round) {
    characters += round.characters;
    rightFirstKey += round.rightFirstKey;
    typed += round.typed;
    millisSum += round.millisSum;
    ++rounds;
    level = std::max(level, round.level);
  }
};

}  // namespace

TrendGrouping suggestedGrouping(const std::vector<RoundKeys>& rounds) {
  std::vector<QDateTime> starts;
  for (const RoundKeys& round : rounds)
    if (round.start.isValid()) starts.push_back(round.start);
  // chartStep chooses the grouping from the sorted start times.
  std::sort(starts.begin(), starts.end());
  return chartStep(starts);
}

std::vector<TrendPoint> trendPoints(const std::vector<RoundKeys>& input, TrendGrouping grouping) {
  std::vector<const RoundKeys*> rounds;
  for (const RoundKeys& round : input)
    if (round.start.isValid()) rounds.push_back(&round);
  // Stable, so rounds with equal starts keep their input order.
  std::stable_sort(rounds.begin(), rounds.end(),
                   [](const RoundKeys* a, const RoundKeys* b) { return a->start < b->start; });
  if (rounds.empty()) return {};
  // Round points of a single day are labelled with the time; points within one year leave out the
  // year.
  const bool oneDay = rounds.front()->start.date() == rounds.back()->start.date();
  const bool oneYear = rounds.front()->start.date().year() == rounds.back()->start.date().year();

  std::vector<TrendPoint> points;
  for (std::size_t i = 0; i < rounds.size();) {
    // The rounds of this point: one, or those of one day or week.
    std::size_t end = i + 1;
    if (grouping != TrendGrouping::Round) {
      const QDate group = groupDay(rounds[i]->start.date(), grouping);
      while (end < rounds.size() && groupDay(rounds[end]->start.date(), grouping) == group) ++end;
    }
    Sums finished;
    Sums abandoned;
    for (std::size_t r = i; r < end; ++r) (rounds[r]->abandoned ? abandoned : finished).add(*rounds[r]);
    TrendPoint point;
    point.start = rounds[i]->start;
    const QDate day = groupDay(point.start.date(), grouping);
    point.label = grouping == TrendGrouping::Round && oneDay
                      ? point.start.toString(QStringLiteral("HH:mm"))
                      : day.toString(oneYear ? QStringLiteral("dd/MM") : QStringLiteral("dd/MM/yy"));
    point.finished = finished.rounds;
    point.abandoned = abandoned.rounds;
    // Abandoned rounds give the figures only when the group has no finished round.
    const Sums& counted = finished.rounds > 0 ? finished : abandoned;
    if (counted.characters > 0) point.accuracy = double(counted.rightFirstKey) / double(counted.characters);
    // The mean is per typed character over the whole group, not a mean of the rounds' means.
    if (counted.typed > 0) point.meanMillis = double(counted.millisSum) / double(counted.typed);
    point.level = counted.level;
    points.push_back(std::move(point));
    i = end;
  }
  return points;
}

RoundsSummary summarizeRounds(const std::vector<RoundKeys>& rounds) {
  RoundsSummary summary;
  for (const RoundKeys& round : rounds) {
    ++summary.rounds;
    if (round.abandoned) {
      ++summary.abandoned;
    } else {
      summary.highestLevel = std::max(summary.highestLevel, round.level);
    }
    // A clock set back mid-round must not take time away.
    if (round.start.isValid() && round.end.isValid())
      summary.playedSeconds += std::max<qint64>(0, round.start.secsTo(round.end));
    // A round without a start is dated by its end, and one with neither is left out of the first
    // and last days.
    const QDate day = round.start.isValid() ? round.start.date() : round.end.date();
    if (!day.isValid()) continue;
    if (!summary.first.isValid() || day < summary.first) summary.first = day;
    if (!summary.last.isValid() || day > summary.last) summary.last = day;
  }
  return summary;
}

QString playedTimeText(qint64 seconds) {
  if (seconds < 60) return QStringLiteral("%1 s").arg(seconds);
  // Rounded to the nearest minute: 89 s gives "1 min", and 3570 s gives 60 minutes, shown as "1 h
  // 00 min".
  const qint64 minutes = (seconds + 30) / 60;
  if (minutes < 60) return QStringLiteral("%1 min").arg(minutes);
  return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

}  // namespace zembrolle
