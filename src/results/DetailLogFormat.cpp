// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/DetailLogFormat.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QSysInfo>

#include "results/CsvLogFormat.h"
#include "results/CsvLogSyntax.h"
#include "results/DetailLogSyntax.h"
#include "shared/Windows1252.h"
#include "results/WrongKeysText.h"

namespace zembrolle {
namespace {

using namespace detaillog;

// The fields are joined with ";" as they stand; texts that may hold ";" or a quote must already
// have passed csvTextField, and the line is encoded as Windows-1252 with CR LF.
QByteArray asLogLine(const QStringList& fields) {
  return toWindows1252(fields.join(csvlog::Separator)) + "\r\n";
}

// NotReached, and any value the switch does not list, reaches the return after it.
QString stateText(CharRecord::State state) {
  switch (state) {
    case CharRecord::State::Typed: return Typed.toString();
    case CharRecord::State::Untyped: return Untyped.toString();
    case CharRecord::State::NotReached: break;
  }
  return NotReached.toString();
}

}  // namespace

RoundSource newRoundSource(const QDateTime& endedAt) {
  RoundSource source;
  source.pcName = QSysInfo::machineHostName();
  // The random part is eight hex digits padded with zeros, so a generated 31 gives "0000001f".
  source.roundId = source.pcName + u'-' + endedAt.toString(QStringLiteral("yyyyMMddHHmmss")) + u'-' +
                   QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
  return source;
}

// Returns the first field up to a ";" outside quotes, its quotes included.
std::string_view detailRowRoundKey(std::string_view row) {
  const char separator = csvlog::Separator.toLatin1();
  bool quoted = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // A doubled quote inside a quoted field turns quoting off and on again.
    if (row[i] == '"') quoted = !quoted;
    if (row[i] == separator && !quoted) return row.substr(0, i);
  }
  return row;
}

QByteArray detailLogHeader() {
  QStringList names;
  for (const QStringView name : HeaderNames) names.append(name.toString());
  return asLogLine(names);
}

QByteArray detailLogRecord(const RoundRecord& record, const QDateTime& endedAt,
                           const RoundSource& source) {
  const RoundItems& round = record.items;
  // What every row of the round repeats, so each row stands alone in a filter.
  const QStringList roundFields = {
      csvTextField(source.roundId), csvTextField(source.pcName), csvTextField(record.nomeAlunno),
      csvTextField(record.esercizio), record.startedAt.toString(RoundTimeForm),
      endedAt.toString(RoundTimeForm), (round.abandoned ? Yes : No).toString()};
  // A round with no items leaves this empty, so nothing is appended.
  QByteArray rows;
  for (const ItemRecord& item : round.items) {
    // Converted once per item and shared by all of that item's character rows.
    const QString fallStart =
        wallTimeOf(item.fallStart, round.activatedAt, record.startedAt).toString(FallTimeForm);
    for (const CharRecord& c : item.characters) {
      QStringList fields = roundFields;
      // A character without a time leaves its field empty, which the reader takes as no time.
      fields << QString::number(item.position) << fallStart << csvTextField(item.item)
             << outcomeText(item.outcome) << csvTextField(QString(c.character))
             << QString::number(c.position) << stateText(c.state)
             << (c.millis ? QString::number(*c.millis) : QString()) << csvTextField(wrongKeysText(c.wrongKeys));
      rows += asLogLine(fields);
    }
  }
  return rows;
}

}  // namespace zembrolle
