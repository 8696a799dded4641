// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rounds the append worker writes, so a test can tell every line apart.

#include <QString>

#include "typing/RoundRecord.h"

namespace zembrolle {

inline RoundRecord workerRecord(int writer, int round) {
  // Odd writers carry the characters that need quoting in the spreadsheet.
  const QString name = writer % 2 ? QStringLiteral("Writer %1; \"q\"").arg(writer)
                                  : QStringLiteral("Writer %1").arg(writer);
  // Two items, three rows of the detailed log, each line of it its own.
  RoundItems items;
  items.activatedAt = 1.0;
  using State = CharRecord::State;
  const QChar digit(u'0' + round % 10);
  items.items = {
      {1, 2.0, QStringLiteral("ab"), ItemRecord::Outcome::Colpito,
       {{u'a', 1, State::Typed, 350, {}}, {u'b', 2, State::Typed, 120, QStringLiteral(";x")}}},
      {2, 4.5, QString(digit), ItemRecord::Outcome::Atterrato,
       {{digit, 1, State::Untyped, std::nullopt, QStringLiteral("\"")}}}};
  return {name, QStringLiteral("Round %1").arg(round), round, writer, 40,
          QDateTime(QDate(2024, 10, 1), QTime(7, 59, 0)), items};
}

}  // namespace zembrolle
