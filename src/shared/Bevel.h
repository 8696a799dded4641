// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Geometry of the raised (or sunken) frame drawn 8 units outside a control.

#include <QLine>
#include <QRect>
#include <QRgb>

#include <array>

namespace zembrolle {

struct BevelFrame {
  // Left and top edges in the first colour, right and bottom in the second,
  // drawn as the polylines (a,d)-(a,b)-(c,b) and (c,b)-(c,d)-(a,d).
  std::array<QLine, 2> firstEdges;
  std::array<QLine, 2> secondEdges;
  QRgb firstColour;
  QRgb secondColour;
  int lineWidth;
};

// The frame for a control at `left, top` of size `width` x `height`.
BevelFrame Cornice3D(int left, int top, int width, int height, bool raised, int lineWidth);

}  // namespace zembrolle
