// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SummaryText.h"

#include "shared/Text.h"

namespace zembrolle {

QString summaryValueField(int value) {
  return fitText(QLatin1Char(' ') + QString::number(value), 10);
}

QString summaryText(const RoundRecord& record) {
  const QChar lf = u'\n';
  // The first line is empty: the text starts with its line feed.
  return lf +
         QStringLiteral("Alunno ") + record.nomeAlunno +
         QStringLiteral(",   l'esercizio è finito !") + lf +
         QStringLiteral("Scrivi i tuoi risultati.") + lf +
         lf +
         QStringLiteral("Esercizio : ") + fitText(record.esercizio, 22) + lf +
         QStringLiteral("Punti     : ") + summaryValueField(record.punti) + lf +
         QStringLiteral("Errori    : ") + summaryValueField(record.errori) + lf +
         QStringLiteral("Avazamento: ") +
         fitText(QLatin1Char(' ') + QString::number(record.avanzamento), 10) + lf;
}

}  // namespace zembrolle
