// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultsLog.h"

#include <QDir>
#include <QStringList>

#include "results/CsvLogFormat.h"
#include "results/DetailLogFormat.h"
#include "results/TextLogFormat.h"

namespace zembrolle {
namespace {

// "risultati" when both round logs are meant (the detailed log with them or
// not), else the file names of the logs meant.
QString whichLogs(bool text, bool csv, bool detail, const char* all, const char* one,
                  const char* several) {
  // Both round logs together are named only by `all`, and the detailed log then goes unnamed even
  // when it is meant too: text, csv and detail all Fallback give "risultati salvati", not three
  // file names.
  if (text && csv) return QString::fromUtf8(all);
  QStringList names;
  if (text) names << QString::fromLatin1(TextLogFileName);
  if (csv) names << QString::fromLatin1(CsvLogFileName);
  if (detail) names << QString::fromLatin1(DetailLogFileName);
  // One name takes the singular ending, two or three the plural: text and detail lost give the
  // text log's name, " e ", the detailed log's name, then " NON salvati!".
  return names.join(QStringLiteral(" e ")) + QString::fromUtf8(names.size() == 1 ? one : several);
}

}  // namespace

// Warnings keep a fixed order (data-folder line, local copies, lost logs, unsettled folder,
// earlier rounds) and share one "ATTENZIONE: " prefix, joined by "; ".
QString LogOutcome::notice() const {
  QStringList warnings;
  if (!dataFolderProblem.isEmpty()) {
    warnings << QStringLiteral("percorso.txt non usabile (%1)").arg(dataFolderProblem);
  }
  // Logs that reached the data folder are never named; only those kept locally or lost are.
  const bool textKept = textLog == RecordStore::Fallback;
  const bool csvKept = csvLog == RecordStore::Fallback;
  const bool detailKept = detailLog == RecordStore::Fallback;
  if (textKept || csvKept || detailKept) {
    warnings << whichLogs(textKept, csvKept, detailKept, "risultati salvati", " salvato", " salvati") +
                    QStringLiteral(" su questo PC in ") +
                    QDir::toNativeSeparators(fallbackFolder);
  }
  const bool textLost = textLog == RecordStore::Lost;
  const bool csvLost = csvLog == RecordStore::Lost;
  const bool detailLost = detailLog == RecordStore::Lost;
  if (textLost || csvLost || detailLost) {
    warnings << whichLogs(textLost, csvLost, detailLost, "risultati NON salvati!", " NON salvato!",
                          " NON salvati!");
  }
  if (!unsettledFolder.isEmpty()) {
    warnings << QStringLiteral("consegna interrotta verso %1, che non c'è più: il turno va nella "
                               "cartella di oggi, controlla che non sia anche là")
                    .arg(QDir::toNativeSeparators(unsettledFolder));
  }
  if (!earlierRoundsFolder.isEmpty()) {
    warnings << QStringLiteral("i turni lasciati da una versione precedente in %1 non vengono "
                               "consegnati: copiali a mano se mancano")
                    .arg(QDir::toNativeSeparators(earlierRoundsFolder));
  }
  QString line;
  if (!warnings.isEmpty()) line = QStringLiteral("ATTENZIONE: ") + warnings.join(QStringLiteral("; "));
  // The count is the larger of the two round logs' counts. deliveredDetail counts rows, not
  // rounds, so it is left out. With text 3 and csv 2 the line says 3 turni, then gives each log's
  // own count in brackets.
  const int delivered = std::max(deliveredText, deliveredCsv);
  if (delivered > 0) {
    if (!line.isEmpty()) line += u' ';
    line += delivered == 1 ? QStringLiteral("Consegnato 1 turno rimasto su questo PC")
                           : QStringLiteral("Consegnati %1 turni rimasti su questo PC").arg(delivered);
    if (deliveredText != deliveredCsv) {
      line += QStringLiteral(" (%1: %2, %3: %4)")
                  .arg(QString::fromLatin1(TextLogFileName)).arg(deliveredText)
                  .arg(QString::fromLatin1(CsvLogFileName)).arg(deliveredCsv);
    }
    line += u'.';
  }
  // Empty only when there is no warning and nothing was delivered.
  return line;
}

}  // namespace zembrolle
