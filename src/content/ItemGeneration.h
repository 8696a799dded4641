// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Builds a round's items from the level's character pools.

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

#include "content/UniformRandom.h"

namespace zembrolle {

// One character of `pool`, from exactly one draw of `random`.
QChar PescaCarattere(QStringView pool, UniformRandom& random);

// The round's `NumeroElementi` items of the level `Livello`, in order.
// Nothing, without a draw, when `Livello` names no level; the caller then
// tells the pupil "Seleziona il gioco".
std::optional<std::vector<QString>> Preparalettere(int Livello, int NumeroElementi,
                                                   UniformRandom& random);

}  // namespace zembrolle
