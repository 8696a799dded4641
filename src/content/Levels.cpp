// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Levels.h"

#include "content/Pools.h"

namespace zembrolle {
namespace {

using namespace pools;
using K = CharacterKind;

// The pool of each character position an item does not use: levels of length 1 leave positions 1
// and 2 empty, and length 2 leaves position 2 empty.
constexpr QStringView none;

// Entries are in level order, so findLevel reaches level n at index n - 1. Each entry's kind,
// length and case give its own number through levelNumber. For example, level 16 is
// LettersDigitsSpecials (6 * 2), length 2 (2 * 1) and lower case (2): 12 + 2 + 2 = 16. Odd numbers
// are the capital levels, and the next even number is the same level in lower case with the same
// pools.
constexpr std::array<Level, LevelCount> catalogue{{
    {1, u"Liv.1 - 1 LETTERA MAIUSCOLA", K::Letters, 1, true, {PoolLettere, none, none}},
    {2, u"Liv.2 - 1 Lettera minuscola", K::Letters, 1, false, {PoolLettere, none, none}},
    {3, u"Liv.3 - 2 LETTERE MAIUSCOLE", K::Letters, 2, true, {PoolConsonanti, PoolVocali, none}},
    {4, u"Liv.4 - 2 Lettere minuscole", K::Letters, 2, false, {PoolConsonanti, PoolVocali, none}},
    {5, u"Liv.5 - 3 LETTERE MAIUSCOLE", K::Letters, 3, true,
     {PoolConsonanti, PoolVocali, PoolConsonanti}},
    {6, u"Liv.6 - 3 Lettere minuscole", K::Letters, 3, false,
     {PoolConsonanti, PoolVocali, PoolConsonanti}},
    {7, u"Liv.7 - 1 NUMERO&LETTERA MAIUSCOLA", K::LettersDigits, 1, true,
     {PoolConsonantiCifre, none, none}},
    {8, u"Liv.8 - 1 Numero&Lettera minuscola", K::LettersDigits, 1, false,
     {PoolConsonantiCifre, none, none}},
    {9, u"Liv.9 - 2 NUMERI&LETTERE MAIUSCOLE", K::LettersDigits, 2, true,
     {PoolConsonanti, PoolVocaliCifre, none}},
    {10, u"Liv.10 - 2 Numeri&Lettere minuscole", K::LettersDigits, 2, false,
     {PoolConsonanti, PoolVocaliCifre, none}},
    {11, u"Liv.11 - 3 NUMERI&LETTERE MAIUSCOLE", K::LettersDigits, 3, true,
     {PoolConsonanti, PoolVocaliCifre, PoolConsonantiCifre2}},
    {12, u"Liv.12 - 3 Numeri&Lettere minuscole", K::LettersDigits, 3, false,
     {PoolConsonanti, PoolVocaliCifre, PoolConsonantiCifre2}},
    {13, u"Liv.13 - 1 NUMERO&LETTERA MAIUSCOLA & CARATTERI SPECIALI", K::LettersDigitsSpecials, 1,
     true, {PoolCompleto, none, none}},
    {14, u"Liv.14 - 1 Numero&Lettera minuscola & caratteri speciali", K::LettersDigitsSpecials, 1,
     false, {PoolCompleto, none, none}},
    {15, u"Liv.15 - 2 NUMERI&LETTERE MAIUSCOLE & CARATTERI SPECIALI", K::LettersDigitsSpecials, 2,
     true, {PoolConsonanti, PoolVocaliCifreSpeciali, none}},
    {16, u"Liv.16 - 2 Numeri&Lettere minuscole & caratteri speciali", K::LettersDigitsSpecials, 2,
     false, {PoolConsonanti, PoolVocaliCifreSpeciali, none}},
    {17, u"Liv.17 - 3 NUMERI&LETTERE MAIUSCOLE & CARATTERI SPECIALI", K::LettersDigitsSpecials, 3,
     true, {PoolConsonanti, PoolVocaliCifreSpeciali, PoolSpeciali}},
    {18, u"Liv.18 - 3 Numeri&Lettere minuscole & caratteri speciali", K::LettersDigitsSpecials, 3,
     false, {PoolConsonanti, PoolVocaliCifreSpeciali, PoolSpeciali}},
}};

}  // namespace

// Numbers below 1 or above the catalogue's size give nothing without reading the array. Any other
// number returns the entry by value.
std::optional<Level> findLevel(int number) {
  if (number < 1 || number > static_cast<int>(catalogue.size())) return std::nullopt;
  return catalogue[static_cast<std::size_t>(number - 1)];
}

// There are eight captions, not one for each of the 18 levels. Their order is the order in which
// the menu and the game-type list show them.
QStringList levelMenuCaptions() {
  return {QStringLiteral("Liv. 1 - LETTERE MAIUSCOLE"),
          QStringLiteral("Sillabe-Numeri Maius."),
          QStringLiteral("3 Lettere-Numeri Maius."),
          QStringLiteral("Lettere-Numeri Minus."),
          QStringLiteral("Sillabe-Numeri Minus."),
          QStringLiteral("3 LettereNumeri Minus."),
          QStringLiteral("Lettere Numeri Caratteri 1"),
          QStringLiteral("Lettere Numeri Caratteri 2")};
}

}  // namespace zembrolle
