// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A table of figures by character laid on the Italian keyboard: each key
// gets the sum of the characters it types ("1" and "!", "È" and "É" are
// one key), for the teacher's keyboard to colour.

#include <QChar>

#include <vector>

#include "resultsview/KeyFigures.h"

namespace zembrolle {

struct KeyOnKeyboard {
  KeyFigures figures;            // summed over `characters`
  std::vector<QChar> characters; // the table's characters on this key, in key order
  std::vector<KeyFigures> characterFigures;  // theirs, one by one
};

struct KeyboardFigures {
  std::vector<KeyOnKeyboard> keys;  // indexed as keyboard::italianKeys()
  KeyTable elsewhere;               // characters no key of the layout types
};

KeyboardFigures onKeyboard(const KeyTable& table);

// The key of the layout that types `key` (a key of a KeyTable), -1 for none.
int keyboardKeyOf(QChar key);

}  // namespace zembrolle
