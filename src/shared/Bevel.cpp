// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/Bevel.h"

#include "shared/Palette.h"

namespace zembrolle {

// The frame lies 8 units outside the control on every side: left 100, top 50, 200 x 30 gives a 92,
// b 42, c 308, d 88.
BevelFrame Cornice3D(int left, int top, int width, int height, bool raised, int lineWidth) {
  const int a = left - 8;
  const int b = top - 8;
  const int c = a + width + 16;
  const int d = b + height + 16;
  const QRgb light = palette::colour(palette::White);
  const QRgb dark = palette::colour(palette::DarkGrey);
  // Raised puts white on the top and left and dark grey on the right and bottom; sunken swaps
  // them.
  return BevelFrame{{QLine(a, d, a, b), QLine(a, b, c, b)},
                    {QLine(c, b, c, d), QLine(c, d, a, d)},
                    raised ? light : dark,
                    raised ? dark : light,
                    lineWidth};
}

}  // namespace zembrolle
