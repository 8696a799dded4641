// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/LevelChoice.h"

namespace zembrolle {

// Only a number that findLevel knows updates the state; otherwise Livello and DescrLivello keep
// their earlier values and the old text is returned.
QString AggiornaLiv(const LevelOptions& options, GameState& state) {
  if (const auto level = findLevel(levelNumber(options.kind, options.count, options.capitals))) {
    state.Livello = level->number;
    state.DescrLivello = QString::fromUtf16(level->text);
  }
  return state.DescrLivello;
}

}  // namespace zembrolle
