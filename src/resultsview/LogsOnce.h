// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The logs read whole, once, with the teacher's merges beside them: what a
// command that writes a file without a window starts from.

#include <QStringList>
#include <QTextStream>

#include "resultsview/ResultsBook.h"

namespace zembrolle {

struct LogsRead {
  ResultsBook book;
  QStringList paths;
  QStringList unreadable;  // with the system's separators
  int unreadableLines = 0;
};

LogsRead readLogsOnce(const QStringList& inputs, const QString& baseDir = QString());

// Tells `errors` of each log that could not be read, in one line when none
// could; false then, and the command writes nothing.
bool anyLogRead(const LogsRead& logs, QTextStream& errors);

}  // namespace zembrolle
