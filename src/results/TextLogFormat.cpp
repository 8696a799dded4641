// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/TextLogFormat.h"

#include "results/LogFields.h"
#include "shared/Windows1252.h"
#include "shared/Text.h"

namespace zembrolle {
namespace {

QByteArray asLogLine(const QString& text) { return toWindows1252(text) + "\r\n"; }

}  // namespace

QByteArray textLogHeader() {
  return asLogLine(fitText(QStringLiteral("Nome alunno "), 25) +
                   fitText(QStringLiteral("Esercizio"), 21) +
                   fitText(QStringLiteral("Punti-B/m "), 10) +
                   fitText(QStringLiteral("Errori"), 10) +
                   fitText(QStringLiteral("Data   Ora"), 20) +
                   fitText(QStringLiteral("Avanzamento"), 5));
}

QByteArray textLogRecord(const RoundRecord& record, const QDateTime& when) {
  // Every text is cut after cleaning, so each character is one byte and the
  // record keeps its width.
  return asLogLine(fitText(logSafeText(record.nomeAlunno), 25) +
                   fitText(logSafeText(record.esercizio), 22) +
                   fitText(QStringLiteral("pt:") + spaceSigned(record.punti), 9) +
                   fitText(QStringLiteral("Err:") + spaceSigned(record.errori), 10) +
                   fitText(logTimestamp(when), 20) +
                   fitText(QStringLiteral("Av:") + spaceSigned(record.avanzamento), 10));
}

}  // namespace zembrolle
