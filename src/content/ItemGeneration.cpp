#include "content/ItemGeneration.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "content/Levels.h"
#include "state/Palette.h"

namespace zembrolle {

QChar PescaCarattere(QStringView pool, UniformRandom& random) {
  const auto n = pool.size();
  // Computed in double so a draw just below 1 can never index past the end.
  const auto k = static_cast<qsizetype>(std::floor(static_cast<double>(random.next()) * static_cast<double>(n)));
  return pool[std::min(k, n - 1)];
}

namespace {

// Only A..Z are lowered: digits, symbols and accented letters stay as drawn.
QChar lowerAsciiLetter(QChar c) {
  return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

}  // namespace

bool Preparalettere(GameState& state, UniformRandom& random) {
  const bool minuscolo = state.Livello % 2 == 0;
  const std::optional<Level> level = findLevel(state.Livello);
  if (!level) return false;
  const int count = std::min(state.NumeroElementi, GameState::MaxElementi);
  for (int i = 1; i <= count; ++i) {
    state.Colori[static_cast<std::size_t>(i)] = palette::colour(palette::White);
    QString item;
    for (int position = 0; position < level->length; ++position) {
      const QChar c = PescaCarattere(level->pools[static_cast<std::size_t>(position)], random);
      item.append(minuscolo ? lowerAsciiLetter(c) : c);
    }
    state.Elementi[static_cast<std::size_t>(i)] = item;
  }
  return true;
}

}  // namespace zembrolle
