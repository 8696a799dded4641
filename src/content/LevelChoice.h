// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three groups of options of the level dialog, and the level they name.

#include <QString>

#include "content/Levels.h"
#include "shared/GameState.h"

namespace zembrolle {

struct LevelOptions {
  CharacterKind kind = CharacterKind::Letters;  // "Lettere" selected at first
  int count = 1;                                // "1 " selected at first
  bool capitals = true;                         // "MAIUSCOLE" selected at first
};

// Sets `Livello` and `DescrLivello` from the options and returns the level
// text the dialog shows.
QString AggiornaLiv(const LevelOptions& options, GameState& state);

}  // namespace zembrolle
