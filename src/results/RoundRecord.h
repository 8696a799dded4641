// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the end of a round tells the pupil and the results logs.

#include <QDateTime>
#include <QString>

#include "round/ItemRecord.h"

namespace zembrolle {

struct RoundRecord {
  QString nomeAlunno;
  QString esercizio;
  int punti = 0;
  int errori = 0;
  int avanzamento = 0;
  // For the detailed log: when the round's window was shown, on the wall
  // clock, and what became of each item. No item: no detailed rows.
  QDateTime startedAt = {};
  RoundItems items = {};

  friend bool operator==(const RoundRecord&, const RoundRecord&) = default;
};

}  // namespace zembrolle
