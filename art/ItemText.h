// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A falling item's text: its colour inside a thin dark outline, so that it
// reads over every part of the city, bright moon and lit windows included.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QString>

class QPainter;

namespace zembrolle::art {

// The outline's colour: black, except round the darkest texts (the last
// colours of an explosion, left on the road), which get a light one so a
// landed item stays readable on the grey road.
inline constexpr QRgb kItemOutline = 0xff000000;
inline constexpr QRgb kDarkItemOutline = 0xffe8e8e8;
QColor itemOutlineFor(const QColor& text);

// How far the outline reaches beyond the letters, in device pixels: thin,
// growing a little with the font and never past 1.5 pixels, so that with
// its smoothing it stays within 2 pixels of the text's box.
double itemOutlineWidth(const QFont& font);

// Draws `text` in `font` and `colour` with its line box's top-left corner at
// `topLeft`, inside the outline. The painter's pen, brush and hints are left
// as they were.
void drawItemText(QPainter& painter, const QFont& font, const QPointF& topLeft,
                  const QString& text, const QColor& colour);

// The same drawing made once on a transparent image, for a window that
// shows one text at many places: outlining the letters costs far more than
// copying the image. The image reaches 2 pixels beyond the text's box on
// every side (as the outline may), rounded up to whole device pixels:
// drawn at `topLeft - itemSpriteInset(ratio)` for a text box at `topLeft`
// on whole device pixels it gives the picture `drawItemText` draws there.
QImage itemTextSprite(const QFont& font, const QString& text, const QColor& colour,
                      qreal devicePixelRatio);
QPointF itemSpriteInset(qreal devicePixelRatio);

}  // namespace zembrolle::art
