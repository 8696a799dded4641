// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/CsvLogFormat.h"

#include "results/CsvLogSyntax.h"
#include "results/LogFields.h"
#include "shared/Windows1252.h"

#include <QStringList>

namespace zembrolle {

namespace csvlog {

constexpr QChar FormulaGuard = u'\'';

bool needsFormulaGuard(QStringView text) {
  qsizetype at = 0;
  while (at < text.size() && text[at] == FormulaGuard) ++at;
  if (at == text.size()) return false;
  const QChar first = text[at];
  return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}

QString withFormulaGuard(const QString& text) {
  return needsFormulaGuard(text) ? FormulaGuard + text : text;
}

QString withoutFormulaGuard(QString text) {
  // Read through a const view: a non-const access would copy the text.
  const QStringView view(text);
  if (!view.isEmpty() && view.front() == FormulaGuard && needsFormulaGuard(view.sliced(1))) {
    text.remove(0, 1);
  }
  return text;
}

}  // namespace csvlog

namespace {

using namespace csvlog;

QByteArray asLogLine(const QStringList& fields) {
  return toWindows1252(fields.join(Separator)) + "\r\n";
}

}  // namespace

QString csvTextField(const QString& text) {
  QString field = withFormulaGuard(logSafeText(text));
  if (field.contains(Separator) || field.contains(Quote)) {
    field.replace(Quote, QStringLiteral("\"\""));
    field = Quote + field + Quote;
  }
  return field;
}

QByteArray csvLogHeader() {
  QStringList names;
  for (const QStringView name : HeaderNames) names.append(name.toString());
  return asLogLine(names);
}

QByteArray csvLogRecord(const RoundRecord& record, const QDateTime& when) {
  // The numbers keep their leading space or "-": the spreadsheet reads them
  // as numbers, never as formulas.
  return asLogLine({csvTextField(record.nomeAlunno), csvTextField(record.esercizio),
                    spaceSigned(record.punti), spaceSigned(record.errori), logTimestamp(when),
                    spaceSigned(record.avanzamento)});
}

}  // namespace zembrolle
