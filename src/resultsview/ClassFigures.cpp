// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/ClassFigures.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

#include "results/CsvLogFormat.h"
#include "shared/Windows1252.h"
#include "typing/RoundRecord.h"

namespace zembrolle {

// A round must pass every test to be let through: a level of 0 lets any level pass, the days
// compare only the calendar day of `quando` and include both ends, and an empty name part matches
// every pupil.
bool RoundFilter::accepts(const LoggedRound& round) const {
  if (level != 0 && round.livello != level) return false;
  // The day is taken only when at least one bound is set, so an open filter never reads the date.
  if (from.isValid() || to.isValid()) {
    const QDate day = round.quando.date();
    if (from.isValid() && day < from) return false;
    if (to.isValid() && day > to) return false;
  }
  return nameContains.isEmpty() || round.nomeAlunno.contains(nameContains, Qt::CaseInsensitive);
}

// Qt numbers Monday 1 to Sunday 7, so `1 - dayOfWeek` steps back to Monday: a Thursday (4) goes
// back 3 days, a Sunday (7) goes back 6, and a Monday stays put. Period::All keeps the default
// filter, which has no bounds.
RoundFilter periodFilter(Period period, QDate today) {
  RoundFilter filter;
  switch (period) {
    case Period::Today:
      filter.from = filter.to = today;
      break;
    case Period::ThisWeek:
      filter.from = today.addDays(1 - today.dayOfWeek());
      filter.to = today;
      break;
    case Period::All:
      break;
  }
  return filter;
}

// For Today and ThisWeek, `first` and `last` are ignored. The week's days come from periodFilter,
// so the title names the same days the filter lets through.
QString periodTitle(Period period, QDate today, QDate first, QDate last) {
  const auto day = [](QDate d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
  switch (period) {
    case Period::Today:
      return QStringLiteral("Oggi, %1").arg(day(today));
    case Period::ThisWeek: {
      const RoundFilter week = periodFilter(period, today);
      return QStringLiteral("Questa settimana, dal %1 al %2").arg(day(week.from), day(week.to));
    }
    case Period::All:
      break;
  }
  if (!first.isValid() || !last.isValid()) return QStringLiteral("Tutte le partite");
  if (first == last) return QStringLiteral("Tutte le partite, del %1").arg(day(first));
  return QStringLiteral("Tutte le partite, dal %1 al %2").arg(day(first), day(last));
}

// `avanzamento` at least ItemsPerRound counts as finished; anything short of it is abandoned.
bool isFinished(const LoggedRound& round) { return round.avanzamento >= ItemsPerRound; }

// `pupil` must index book.pupils(), and its `rounds` hold indexes into book.rounds(). The `rounds
// == 0` checks let the first accepted round set the best points, earliest and latest, whatever
// their defaults. Those three cover abandoned rounds too, while the sums and the highest level
// cover finished rounds only.
PupilFigures pupilFigures(const ResultsBook& book, int pupil, const RoundFilter& filter) {
  const Pupil& who = book.pupils()[static_cast<std::size_t>(pupil)];
  PupilFigures figures;
  figures.pupil = pupil;
  figures.name = who.name;
  for (const int index : who.rounds) {
    const LoggedRound& round = book.rounds()[static_cast<std::size_t>(index)];
    if (!filter.accepts(round)) continue;
    if (figures.rounds == 0 || round.punti > figures.bestPoints) figures.bestPoints = round.punti;
    if (figures.rounds == 0 || round.quando > figures.latest) figures.latest = round.quando;
    if (figures.rounds == 0 || round.quando < figures.earliest) figures.earliest = round.quando;
    ++figures.rounds;
    if (!isFinished(round)) continue;
    ++figures.finished;
    figures.pointsSum += round.punti;
    figures.errorsSum += round.errori;
    figures.highestLevel = std::max(figures.highestLevel, round.livello);
  }
  return figures;
}

// Pupils the filter leaves with no round are dropped here, and the remaining rows are then put in
// name order.
std::vector<PupilFigures> classFigures(const ResultsBook& book, const RoundFilter& filter) {
  std::vector<PupilFigures> rows;
  for (int pupil = 0; pupil < static_cast<int>(book.pupils().size()); ++pupil) {
    PupilFigures figures = pupilFigures(book, pupil, filter);
    if (figures.rounds > 0) rows.push_back(std::move(figures));
  }
  sortByName(book, rows);
  return rows;
}

// Each row's `pupil` must be a valid index. The order comes from shownBefore over each pupil's
// name and key.
void sortByName(const ResultsBook& book, std::vector<PupilFigures>& rows) {
  const auto pupilOf = [&](const PupilFigures& row) -> const Pupil& {
    return book.pupils()[static_cast<std::size_t>(row.pupil)];
  };
  std::sort(rows.begin(), rows.end(), [&](const PupilFigures& a, const PupilFigures& b) {
    const Pupil& left = pupilOf(a);
    const Pupil& right = pupilOf(b);
    return shownBefore(left.name, left.key, right.name, right.key);
  });
}

// A count of zero or below gives an empty string. Otherwise twice / (2·count) works out to
// floor(10·|sum|/count + ½). For example, sum 25 over count 2 gives 502 / 4 = 125, shown as
// "12,5", and sum 1 over 8 gives 28 / 16 = 1, shown as "0,1".
QString meanText(qint64 sum, int count) {
  if (count <= 0) return {};
  // Tenths rounded half away from zero, in whole numbers: no binary
  // fraction can tip a .x5 either way.
  const qint64 twice = 20 * std::llabs(sum) + count;
  const qint64 tenths = twice / (2 * static_cast<qint64>(count));
  // The minus sign appears only when the rounded tenths are not zero. Sum −1 over 30 gives 50 / 60
  // = 0, so it reads "0,0" rather than "-0,0".
  const bool negative = sum < 0 && tenths != 0;
  return QStringLiteral("%1%2,%3")
      .arg(negative ? QStringLiteral("-") : QString())
      .arg(tenths / 10)
      .arg(tenths % 10);
}

QString roundTimeText(const QDateTime& when) {
  return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Each line joins its fields with ';', is converted with toWindows1252 and ends in CRLF. The
// header comes first, then one line per row in the order given. Only the name goes through
// csvTextField. The two mean columns are empty when a pupil finished no round, and the level
// column is empty when it is 0.
QByteArray summaryCsv(const std::vector<PupilFigures>& figures) {
  const auto line = [](const QStringList& fields) {
    return toWindows1252(fields.join(u';')) + "\r\n";
  };
  QByteArray bytes = line({QStringLiteral("Alunno"), QStringLiteral("Partite"),
                           QStringLiteral("Partite interrotte"), QStringLiteral("Ultima partita"), QStringLiteral("Punti migliori"),
                           QStringLiteral("Punti medi"), QStringLiteral("Errori medi"),
                           QStringLiteral("Livello più alto")});
  for (const PupilFigures& row : figures) {
    bytes += line({csvTextField(row.name), QString::number(row.rounds),
                   QString::number(row.abandoned()), roundTimeText(row.latest),
                   QString::number(row.bestPoints), meanText(row.pointsSum, row.finished),
                   meanText(row.errorsSum, row.finished),
                   row.highestLevel > 0 ? QString::number(row.highestLevel) : QString()});
  }
  return bytes;
}

}  // namespace zembrolle
