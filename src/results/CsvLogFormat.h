// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The semicolon-separated results log, for a spreadsheet: written by the
// game, read back by the results view, both from the vocabulary in
// CsvLogSyntax.h. Written lines are the bytes to append, CR LF included.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include "results/LoggedRound.h"
#include "typing/RoundRecord.h"

namespace zembrolle {

inline constexpr char CsvLogFileName[] = "DatiZemb.csv";

QByteArray csvLogHeader();
QByteArray csvLogRecord(const RoundRecord& record, const QDateTime& when);

// A text as one spreadsheet cell: quoted when it holds ";" or a double
// quote, and kept from being read as a formula.
QString csvTextField(const QString& text);

// Reading: the quoted form the game writes today and the plain form of
// older copies, where a ";" inside a name shifts the fields of its line.
enum class LineKind { Round, Header, Blank, Unreadable };

struct ReadLine {
  LineKind kind = LineKind::Unreadable;
  LoggedRound round;  // only for LineKind::Round
};

// `line` is one line's bytes without its LF; a CR before it is ignored.
ReadLine readCsvLogLine(QByteArrayView line);

// The number N of an exercise "Liv.N - ..."; 0 when it names none.
int levelOfExercise(QStringView exercise);

}  // namespace zembrolle
