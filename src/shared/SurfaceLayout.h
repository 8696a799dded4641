// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing surface as designed, in twips. Both windows lay it out so
// (the game window's falling area and the main window's city are the same
// picture at the same place), and the round measures its character units
// on it.

#include <QRectF>

namespace zembrolle::layout {

inline constexpr double SurfaceWidth = 11460;
inline constexpr double SurfaceHeight = 6960;
// Left, top and right of the surface, inside a window.
inline constexpr double SurfaceMargin = 100;
// The surface's place in a window's inside.
inline constexpr QRectF SurfacePlace(SurfaceMargin, SurfaceMargin, SurfaceWidth, SurfaceHeight);

// A window's inside: the surface with its margins and, right under it, the
// window's bottom panel, `panelHeight` twips high.
inline constexpr double InsideWidth = SurfaceWidth + 2 * SurfaceMargin;
constexpr double insideHeight(double panelHeight) { return SurfaceMargin + SurfaceHeight + panelHeight; }

}  // namespace zembrolle::layout
