// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/KeyboardFigures.h"

#include "typing/ItalianKeyboard.h"

namespace zembrolle {

// The layout key is the Chord's key field when keyboard::chordFor finds a chord for the character,
// and -1 when it finds none.
int keyboardKeyOf(QChar key) {
  const std::optional<keyboard::Chord> chord = keyboard::chordFor(key);
  return chord ? chord->key : -1;
}

// Every key of the layout gets an entry, even one the table never names; a character no chord
// reaches is summed under `elsewhere` instead.
KeyboardFigures onKeyboard(const KeyTable& table) {
  KeyboardFigures laid;
  laid.keys.resize(keyboard::italianKeys().size());
  for (const auto& [key, figures] : table) {
    const int index = keyboardKeyOf(key);
    if (index < 0) {
      laid.elsewhere[key].add(figures);
      continue;
    }
    KeyOnKeyboard& on = laid.keys[std::size_t(index)];
    on.figures.add(figures);
    // The characters and characterFigures vectors run in step: entry i of one belongs with entry i
    // of the other, in table order.
    on.characters.push_back(key);
    on.characterFigures.push_back(figures);
  }
  return laid;
}

}  // namespace zembrolle
