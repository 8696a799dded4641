// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ItemGeneration.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "content/Levels.h"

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

std::optional<std::vector<QString>> Preparalettere(int Livello, int NumeroElementi,
                                                   UniformRandom& random) {
  const std::optional<Level> level = findLevel(Livello);
  if (!level) return std::nullopt;
  const bool minuscolo = !level->capitals;
  std::vector<QString> items;
  items.reserve(static_cast<std::size_t>(std::max(NumeroElementi, 0)));
  for (int i = 1; i <= NumeroElementi; ++i) {
    QString item;
    for (int position = 0; position < level->length; ++position) {
      const QChar c = PescaCarattere(level->pools[static_cast<std::size_t>(position)], random);
      item.append(minuscolo ? lowerAsciiLetter(c) : c);
    }
    items.push_back(item);
  }
  return items;
}

}  // namespace zembrolle
