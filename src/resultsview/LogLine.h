// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading one line of the spreadsheet log: the quoted form the game writes
// today and the plain form of older copies, where a ";" inside a name
// shifts the fields of its line.

#include <QByteArrayView>
#include <QString>

#include "resultsview/LoggedRound.h"

namespace zembrolle {

enum class LineKind { Round, Header, Blank, Unreadable };

struct ReadLine {
  LineKind kind = LineKind::Unreadable;
  LoggedRound round;  // only for LineKind::Round
};

// `line` is one line's bytes without its LF; a CR before it is ignored.
ReadLine readLogLine(QByteArrayView line);

// The number N of an exercise "Liv.N - ..."; 0 when it names none.
int levelOfExercise(QStringView exercise);

// "MM-DD-YYYY HH:MM:SS" as the log writes it; invalid when it is not that.
QDateTime parseLogTimestamp(QStringView text);

}  // namespace zembrolle
