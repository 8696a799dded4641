// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/KeysExportCommand.h"

#include <QDir>

#include <algorithm>

#include "results/CsvLogFormat.h"
#include "results/CsvLogSyntax.h"
#include "shared/Windows1252.h"
#include "resultsview/DetailTail.h"
#include "resultsview/KeyBook.h"
#include "resultsview/LogInputs.h"
#include "resultsview/PupilNames.h"
#include "resultsview/WholeFile.h"

namespace zembrolle {
namespace {

// There are seven columns, in the same order each row below writes them.
constexpr QStringView Header = u"Alunno;Carattere;Attesi;Giusti;Mancati;Errori;Tempo medio (ms)";

// Native separators and a ", " join keep a list of several paths in one message line.
QString nativeList(const QStringList& paths) {
  QStringList native;
  for (const QString& path : paths) native << QDir::toNativeSeparators(path);
  return native.join(QStringLiteral(", "));
}

}  // namespace

QByteArray keysCsv(std::vector<PupilKeys> pupils) {
  // The vector is taken by value, so this sort leaves the caller's copy alone; rows come by pupil
  // in shownBefore order, name then key.
  std::sort(pupils.begin(), pupils.end(), [](const PupilKeys& a, const PupilKeys& b) {
    return shownBefore(a.name, a.key, b.name, b.key);
  });
  // CR LF ends the header and every row alike.
  QString text = Header.toString() + QStringLiteral("\r\n");
  for (const PupilKeys& pupil : pupils) {
    // The name is quoted once per pupil and reused for every key row.
    const QString name = csvTextField(pupil.name);
    for (const auto& [key, f] : pupil.keys) {
      // When there is no mean, the last field is left empty rather than written as 0.
      const auto mean = f.meanMillis();
      text += name + csvlog::Separator + csvTextField(QString(key)) + csvlog::Separator +
              QString::number(f.expected) + csvlog::Separator + QString::number(f.right) +
              csvlog::Separator + QString::number(f.missed) + csvlog::Separator +
              QString::number(f.errors) + csvlog::Separator + (mean ? QString::number(*mean) : QString()) +
              QStringLiteral("\r\n");
    }
  }
  // The whole text is encoded in one go, after every row is built.
  return toWindows1252(text);
}

int exportKeys(const QString& outFile, const QStringList& inputs, QTextStream& errors, const QString& baseDir) {
  // The table's figures only: no day, round or key typed instead.
  KeyBook book(KeyBook::Options{false, false, false});
  QStringList unreadable;
  QStringList otherFiles;  // lines, but not one of them a detailed row
  int unreadableLines = 0;
  const QStringList paths = detailLogPaths(inputs, baseDir);
  // Every log feeds the same book, so all of a pupil's rows across the logs add up in one place.
  const auto sink = [&book](const DetailRow& row) { book.add(row); };
  for (const QString& path : paths) {
    DetailTail tail(path);
    // Comparing the row count before and after the poll tells whether this file gave any row.
    const qint64 rowsBefore = book.rows();
    // The export reads each log once, so a last line without its line end is taken rather than
    // held back for a later call.
    tail.poll(sink, DetailTail::LastLine::Take);
    const LogFollower& file = tail.follower();
    if (!file.readable()) unreadable << path;
    // A readable file whose lines were all refused counts as another kind of file; an empty file
    // has neither rows nor refused lines, so it passes.
    if (file.readable() && book.rows() == rowsBefore && file.unreadableLines() > 0) otherFiles << path;
    unreadableLines += file.unreadableLines();
  }
  // Each of these checks stops before FILE is written; unreadable logs are reported first.
  if (!unreadable.isEmpty()) {
    errors << "Non posso leggere il registro dettagliato: " << nativeList(unreadable) << Qt::endl;
    return 1;
  }
  // The spreadsheet log given by mistake would make a table of nothing.
  if (!otherFiles.isEmpty()) {
    errors << "Non è il registro dettagliato (" << DetailLogFileName << "), nessuna riga dei tasti: "
           << nativeList(otherFiles) << Qt::endl;
    return 1;
  }
  // Without the teacher's merges the table would split pupils she joined.
  const MergesRead merges = mergesBesideLogs(paths);
  if (!merges.unreadable.isEmpty()) {
    errors << "Non posso leggere i nomi uniti: " << nativeList(merges.unreadable) << Qt::endl;
    return 1;
  }

  QString error;
  if (!saveWholeFile(outFile, keysCsv(book.pupils(merges.merges)), &error)) {
    errors << "Non posso scrivere " << QDir::toNativeSeparators(outFile) << ": " << error << Qt::endl;
    return 1;
  }
  // Refused lines of all the logs plus the rows the book found contradictory; this is printed even
  // when it is 0.
  errors << "Righe non lette: " << unreadableLines + book.contradictoryRows() << Qt::endl;
  if (merges.badLines > 0) {
    errors << "Righe non lette in " << MergesFileName << ": " << merges.badLines << Qt::endl;
  }
  return 0;
}

}  // namespace zembrolle
