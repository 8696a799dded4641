// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/SummaryCommand.h"

#include <QDir>
#include <QSaveFile>

#include "resultsview/ClassFigures.h"
#include "resultsview/LogInputs.h"
#include "resultsview/LogTail.h"

namespace zembrolle {

int exportSummary(const QString& outFile, const QStringList& inputs, QTextStream& errors,
                  const QString& baseDir) {
  ResultsBook book;
  QStringList unreadable;
  int unreadableLines = 0;
  const QStringList paths = logPaths(inputs, baseDir);
  book.setMerges(mergesBesideLogs(paths).merges);
  for (const QString& path : paths) {
    LogTail tail(path);
    book.add(tail.poll(LogTail::LastLine::Take).rounds);
    if (tail.follower().readable()) {
      unreadableLines += tail.follower().unreadableLines();
    } else {
      unreadable << QDir::toNativeSeparators(path);
    }
  }
  if (unreadable.size() == paths.size()) {
    errors << "Nessun file di risultati leggibile: " << unreadable.join(QStringLiteral(", "))
           << Qt::endl;
    return 1;
  }
  for (const QString& path : unreadable) errors << "File non leggibile: " << path << Qt::endl;

  QSaveFile out(outFile);
  const QByteArray bytes = summaryCsv(classFigures(book, RoundFilter{}));
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    errors << "Non posso scrivere " << QDir::toNativeSeparators(outFile) << ": "
           << out.errorString() << Qt::endl;
    return 1;
  }
  errors << "Righe non lette: " << unreadableLines << Qt::endl;
  return 0;
}

}  // namespace zembrolle
