// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Italian keyboard as the pupil has it (the "basic" Italian layout of
// the X keyboard data, over its "type4" Latin base): where each key lies,
// what its levels type, which finger types it, and which keys a character
// needs. Knows nothing of drawing.

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace zembrolle::keyboard {

// Touch-typing fingers, left hand first.
enum class Finger { LeftPinky, LeftRing, LeftMiddle, LeftIndex, Thumb, RightIndex, RightMiddle, RightRing, RightPinky };

struct Key {
  QString name;    // the X key name (AD01 …) or a word for the keys that type no character
  double x, y, w;  // in key widths: x across, y the row (0 the digit row), w the width
  QChar base, shift, altGr;  // null where the level types nothing shown
  QString label;   // for the keys that type no character (Shift, Invio, …)
  Finger finger;
  bool operator==(const Key&) const = default;
};

inline constexpr double Width = 15.0;  // in key widths
inline constexpr double Rows = 5.0;

// All keys, row by row from the digit row to the space bar.
const std::vector<Key>& italianKeys();

// The keys that type `c`: its own key, and the Shift (of the other hand,
// as touch typing has it) or AltGr key when its level needs one. A letter
// matches either case, as the game does, so a capital needs no Shift.
struct Chord {
  int key = -1;        // index into italianKeys()
  int modifier = -1;   // the Shift or AltGr key to hold, -1 for none
  bool operator==(const Chord&) const = default;
};
std::optional<Chord> chordFor(QChar c);

// Index of the named key, -1 if there is none.
int keyIndex(const QString& name);

}  // namespace zembrolle::keyboard
