// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One round as the spreadsheet log recorded it.

#include <QDateTime>
#include <QString>

namespace zembrolle {

struct LoggedRound {
  QString nome;       // as written, the formula guard taken off
  QString esercizio;  // as written, the formula guard taken off
  int livello = 0;    // the N of "Liv.N"; 0 when the exercise names none
  int punti = 0;
  int errori = 0;
  QDateTime quando;   // local time, to the second
  int avanzamento = 0;
};

}  // namespace zembrolle
