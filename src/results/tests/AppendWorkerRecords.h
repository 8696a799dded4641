// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rounds the append worker writes, so a test can tell every line apart.

#include <QString>

#include "results/RoundRecord.h"

namespace zembrolle {

inline RoundRecord workerRecord(int writer, int round) {
  // Odd writers carry the characters that need quoting in the spreadsheet.
  const QString name = writer % 2 ? QStringLiteral("Writer %1; \"q\"").arg(writer)
                                  : QStringLiteral("Writer %1").arg(writer);
  return {name, QStringLiteral("Round %1").arg(round), round, writer, 40};
}

}  // namespace zembrolle
