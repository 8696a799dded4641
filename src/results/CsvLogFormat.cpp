// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/CsvLogFormat.h"

#include "results/LogFields.h"
#include "results/Windows1252.h"

#include <QStringList>

namespace zembrolle {
namespace {

constexpr QChar Separator = u';';
constexpr QChar Quote = u'"';

bool readAsFormula(const QString& text) {
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}

QByteArray asLogLine(const QStringList& fields) {
  return toWindows1252(fields.join(Separator)) + "\r\n";
}

}  // namespace

QString csvTextField(const QString& text) {
  QString field = logSafeText(text);
  if (readAsFormula(field)) field.prepend(u'\'');
  if (field.contains(Separator) || field.contains(Quote)) {
    field.replace(Quote, QStringLiteral("\"\""));
    field = Quote + field + Quote;
  }
  return field;
}

QByteArray csvLogHeader() {
  return asLogLine({QStringLiteral("Nome alunno"), QStringLiteral("Esercizio"),
                    QStringLiteral("Punti-B/m"), QStringLiteral("Errori"), QStringLiteral("Data"),
                    QStringLiteral("Avanzamento")});
}

QByteArray csvLogRecord(const RoundRecord& record, const QDateTime& when) {
  // The numbers keep their leading space or "-": the spreadsheet reads them
  // as numbers, never as formulas.
  return asLogLine({csvTextField(record.nomeAlunno), csvTextField(record.esercizio),
                    spaceSigned(record.punti), spaceSigned(record.errori), logTimestamp(when),
                    spaceSigned(record.avanzamento)});
}

}  // namespace zembrolle
