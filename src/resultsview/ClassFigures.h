// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class view's figures: one row per pupil over the rounds a filter
// lets through.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

#include "resultsview/ResultsBook.h"

namespace zembrolle {

enum class Period { Today, ThisWeek, All };

struct RoundFilter {
  QDate from;            // first day let through; open when null
  QDate to;              // last day let through; open when null
  int level = 0;         // 0: every level
  QString nameContains;  // ignoring case; empty: every pupil

  bool accepts(const LoggedRound& round) const;
  bool operator==(const RoundFilter&) const = default;
};

// The days of a period ending `today`; a week starts on Monday.
RoundFilter periodFilter(Period period, QDate today);

// How a report names the period: "Oggi, 14/06/2024", ... For every
// round, the days of the first and last round shown when they are known:
// "Tutte le partite, dal 03/06/2024 al 14/06/2024".
QString periodTitle(Period period, QDate today, QDate first = {}, QDate last = {});

// Whether the round ran to its last item. A round the pupil left with
// Escape says little of the level it was played at: it is shown, marked,
// but reaches no level and stays out of the means.
bool isFinished(const LoggedRound& round);

struct PupilFigures {
  int pupil = -1;  // index into ResultsBook::pupils()
  QString name;
  int rounds = 0;    // every round, abandoned ones included
  int finished = 0;  // those that ran to their last item
  QDateTime earliest;
  QDateTime latest;
  int bestPoints = 0;
  qint64 pointsSum = 0;  // over the finished rounds
  qint64 errorsSum = 0;  // over the finished rounds
  int highestLevel = 0;  // of a finished round; 0: none named a level

  int abandoned() const { return rounds - finished; }
};

// The pupils with at least one round the filter lets through, sorted by
// name ignoring case.
std::vector<PupilFigures> classFigures(const ResultsBook& book, const RoundFilter& filter);

// Sorts rows by name ignoring case (and blanks, as pupils are told apart).
void sortByName(const ResultsBook& book, std::vector<PupilFigures>& rows);

// The figures of one pupil; `rounds` is 0 when the filter lets none through.
PupilFigures pupilFigures(const ResultsBook& book, int pupil, const RoundFilter& filter);

// sum / count with one decimal, rounded half away from zero, with a decimal
// comma: "12,5".
QString meanText(qint64 sum, int count);

// "dd/mm/yyyy hh:mm:ss".
QString roundTimeText(const QDateTime& when);

// The class view as a spreadsheet file, in the log's character set, ";"
// and line ends.
QByteArray summaryCsv(const std::vector<PupilFigures>& figures);

}  // namespace zembrolle
