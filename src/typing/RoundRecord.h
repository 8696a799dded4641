// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the end of a round tells the pupil and the results logs: one value
// the round hands over as it closes, read by the summary, the logs and the
// teacher's view alike.

#include <QDateTime>
#include <QString>

#include <utility>

#include "shared/GameState.h"
#include "typing/ItemRecord.h"

namespace zembrolle {

// Every round deals this many items.
inline constexpr int ItemsPerRound = 40;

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

// The round just closed, as the shared state holds it: the pupil, the
// exercise being played, its points and errors, the items it reached.
inline RoundRecord closingRecord(const GameState& state, const QDateTime& startedAt = {}, RoundItems items = {}) {
  return {state.NomeAlunno, state.EsercizioCorrente, state.Punti,          state.Errori,
          state.NumElemento, startedAt,              std::move(items)};
}

}  // namespace zembrolle
