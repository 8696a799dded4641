// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/SummaryCommand.h"

#include <QDir>

#include "resultsview/ClassFigures.h"
#include "resultsview/LogsOnce.h"
#include "resultsview/WholeFile.h"

namespace zembrolle {

int exportSummary(const QString& outFile, const QStringList& inputs, QTextStream& errors,
                  const QString& baseDir) {
  const LogsRead logs = readLogsOnce(inputs, baseDir);
  // When no input could be read, that is told on `errors` and the exit code is 1.
  if (!anyLogRead(logs, errors)) return 1;

  QString error;
  // A default RoundFilter, so the table covers every round; saveWholeFile leaves any old FILE
  // untouched on failure.
  if (!saveWholeFile(outFile, summaryCsv(classFigures(logs.book, RoundFilter{})), &error)) {
    errors << "Non posso scrivere " << QDir::toNativeSeparators(outFile) << ": " << error << Qt::endl;
    return 1;
  }
  // Told even on success, so a script can see how many lines held no round.
  errors << "Righe non lette: " << logs.unreadableLines << Qt::endl;
  return 0;
}

}  // namespace zembrolle
