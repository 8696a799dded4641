// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 16-colour palette the game names its colours by.

#include <QRgb>

namespace zembrolle::palette {

inline constexpr int Black = 0;
inline constexpr int DarkBlue = 1;
inline constexpr int DarkGrey = 8;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int White = 15;

// Bit 0 blue, bit 1 green, bit 2 red, bit 3 bright; 7 and 8 are the greys.
constexpr QRgb colour(int index) {
  if (index == 7) return qRgb(192, 192, 192);
  if (index == 8) return qRgb(128, 128, 128);
  const int on = (index & 8) ? 255 : 128;
  return qRgb((index & 4) ? on : 0, (index & 2) ? on : 0, (index & 1) ? on : 0);
}

}  // namespace zembrolle::palette
