#pragma once
// Builds a round's items from the level's character pools.

#include <QChar>
#include <QStringView>

#include "content/UniformRandom.h"
#include "state/GameState.h"

namespace zembrolle {

// One character of `pool`, from exactly one draw of `random`.
QChar PescaCarattere(QStringView pool, UniformRandom& random);

// Fills Elementi(1..NumeroElementi) with items of the level `Livello` and sets
// Colori(1..NumeroElementi) to white. Returns false, touching nothing, when
// `Livello` names no level; the caller then tells the pupil "Seleziona il gioco".
bool Preparalettere(GameState& state, UniformRandom& random);

}  // namespace zembrolle
