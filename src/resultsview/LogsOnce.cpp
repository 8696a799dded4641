// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LogsOnce.h"

#include <QDir>

#include "resultsview/LogInputs.h"
#include "resultsview/LogTail.h"
#include "resultsview/PupilNames.h"

namespace zembrolle {

// The merges beside every log are set in the book before any rounds are added.
LogsRead readLogsOnce(const QStringList& inputs, const QString& baseDir) {
  LogsRead logs;
  logs.paths = logPaths(inputs, baseDir);
  logs.book.setMerges(mergesBesideLogs(logs.paths).merges);
  for (const QString& path : logs.paths) {
    LogTail tail(path);
    // Each log is read whole in one poll, since nothing follows it afterwards.
    logs.book.add(tail.poll(LogTail::LastLine::Take).rounds);
    // Counts of unreadable lines come only from logs that could be opened. A log that could not be
    // read adds its path, in native separators, to the list instead.
    if (tail.follower().readable()) {
      logs.unreadableLines += tail.follower().unreadableLines();
    } else {
      logs.unreadable << QDir::toNativeSeparators(path);
    }
  }
  return logs;
}

bool anyLogRead(const LogsRead& logs, QTextStream& errors) {
  // logPaths never returns an empty list, so equal sizes mean every log failed.
  if (logs.unreadable.size() == logs.paths.size()) {
    errors << "Nessun file di risultati leggibile: " << logs.unreadable.join(QStringLiteral(", ")) << Qt::endl;
    return false;
  }
  for (const QString& path : logs.unreadable) errors << "File non leggibile: " << path << Qt::endl;
  return true;
}

}  // namespace zembrolle
