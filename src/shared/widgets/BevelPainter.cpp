// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/widgets/BevelPainter.h"

#include <QPen>

#include "shared/Bevel.h"
#include "shared/widgets/Twips.h"

namespace zembrolle {

// Converts the pixel rectangle to twips, asks Cornice3D for the frame there, then draws its two
// edge sets, each in its own colour, back in pixels.
void paintBevel(QPainter& painter, const QRect& control) {
  const double t = twips::PerPixel;
  // Pixel coordinates are whole numbers, so times 15 they stay whole twips and the casts lose
  // nothing: left 3 becomes 45.
  const BevelFrame f = Cornice3D(static_cast<int>(control.left() * t), static_cast<int>(control.top() * t),
                                 static_cast<int>(control.width() * t),
                                 static_cast<int>(control.height() * t), true, 11);
  // Saving and restoring leaves the caller's pen as it was.
  painter.save();
  // Unrounded, so 45 twips comes back as exactly 3.0 pixels.
  const auto toPixels = [t](const QLine& l) { return QLineF(l.p1() / t, l.p2() / t); };
  painter.setPen(QPen(QColor(f.firstColour), f.lineWidth, Qt::SolidLine, Qt::SquareCap));
  for (const QLine& l : f.firstEdges) painter.drawLine(toPixels(l));
  painter.setPen(QPen(QColor(f.secondColour), f.lineWidth, Qt::SolidLine, Qt::SquareCap));
  for (const QLine& l : f.secondEdges) painter.drawLine(toPixels(l));
  painter.restore();
}

}  // namespace zembrolle
