// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Geometry of the game surface in character units: one horizontal unit is
// 120 twips, one vertical unit 240 twips, on the surface as designed.

#include <QString>

#include <cmath>

#include "shared/SurfaceLayout.h"

namespace zembrolle::surface {

inline constexpr double TwipsPerUnitX = 120.0;
inline constexpr double TwipsPerUnitY = 240.0;
inline constexpr double ScaleWidth = layout::SurfaceWidth / TwipsPerUnitX;   // 95.5
inline constexpr double ScaleHeight = layout::SurfaceHeight / TwipsPerUnitY;  // 29

// Font size (points) for a round of `items` items; a Courier character is
// fontSize / 10 horizontal units wide.
constexpr double fontSizeFor(int items) { return 15.0 * (ScaleWidth * 0.64) / items; }

// The lowest distance an item reaches; reaching it is landing.
constexpr double floorFor(double fontSize) { return ScaleHeight - fontSize / 10.0; }

// Horizontal position of column `i` (1-based) of a line `length` characters
// long, centred on the surface.
inline double columnX(int i, int length, double fontSize) {
  const double w = fontSize / 10.0;
  return ScaleWidth / 2.0 - std::floor(length / 2.0 + 1.0) * w + i * w;
}

// How far a falling line is moved sideways so that its item, `itemLength`
// characters from column `column`, lies wholly on the surface with a small
// margin for its outline: the centred line puts the first and the last
// items partly past the edges. Zero for every item that already fits.
inline constexpr double ItemMargin = 0.5;  // horizontal units
inline double itemShift(int column, int length, double fontSize, int itemLength) {
  const double left = columnX(column, length, fontSize);
  const double right = left + itemLength * fontSize / 10.0;
  if (left < ItemMargin) return ItemMargin - left;
  if (right > ScaleWidth - ItemMargin) return ScaleWidth - ItemMargin - right;
  return 0.0;
}

}  // namespace zembrolle::surface
