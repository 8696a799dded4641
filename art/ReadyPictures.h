// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures of the first screen, drawn from their SVG at build time for
// the sizes the main window asks for at its design size on common screens
// (one and two device pixels a pixel), and kept in the program as bare
// pixels: at start-up they are used where they lie, with nothing to draw
// or decode. Any other size is drawn from the SVG as before.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include "art/ArtRenderer.h"

namespace zembrolle::art {

// The picture as render() draws it: the one made at build time when there
// is one for this size and background, else drawn from the SVG now.
QImage picture(Piece piece, QSize pixelSize, QColor background = Qt::transparent);

// The one made at build time, or a null image.
QImage readyPicture(Piece piece, QSize pixelSize, QColor background = Qt::transparent);

// The name the build gives such a picture: "<svg name>-<w>x<h>-<background as AARRGGBB>.raw".
QString readyPictureName(Piece piece, QSize pixelSize, QColor background);

// The format of a picture on `background`: as render() makes it.
inline QImage::Format pictureFormat(QColor background) {
  return background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

}  // namespace zembrolle::art
