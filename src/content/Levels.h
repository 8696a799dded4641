// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 18 exercise levels: which characters, how many per item, which case.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace zembrolle {

inline constexpr int LevelCount = 18;

enum class CharacterKind { Letters = 0, LettersDigits = 1, LettersDigitsSpecials = 2 };

struct Level {
  int number;                              // 1..18
  const char16_t* text;                    // DescrLivello, as shown and logged
  CharacterKind kind;
  int length;                              // characters per item, 1..3
  bool capitals;                           // odd levels (levelNumber)
  std::array<QStringView, 3> pools;        // pool of each character position
};

// Livello = 6t + 2(n-1) + c.
constexpr int levelNumber(CharacterKind kind, int length, bool capitals) {
  return 6 * static_cast<int>(kind) + 2 * (length - 1) + (capitals ? 1 : 2);
}

// The level with this number, or nothing outside 1..LevelCount.
std::optional<Level> findLevel(int number);

// The captions of the "Seleziona" menu and of the game-type list, in order.
QStringList levelMenuCaptions();

}  // namespace zembrolle
