// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The night city behind the main window's surface and the game surface,
// drawn once for both: the two surfaces have the same size, and the picture
// is the largest thing the game keeps in memory.

#include <QImage>
#include <QSize>

#include "art/ReadyPictures.h"
#include <QColor>

namespace zembrolle {

// The colour at the top of the city's sky: what is left around the city
// when a window's shape differs from the design's is filled with it.
inline QColor cityBackground() { return QColor(0x06, 0x0a, 0x22); }

// The city stretched over `pixelSize`, on black and opaque (so painting a
// piece of it replaces whatever was there), with the given device pixel
// ratio. The same size gives the same shared image until another size is
// asked for.
inline QImage cityPicture(QSize pixelSize, qreal devicePixelRatio) {
  static QImage last;
  if (pixelSize.isEmpty()) return {};
  if (last.size() == pixelSize && last.devicePixelRatio() == devicePixelRatio) return last;
  last = QImage();  // let go of the old size before drawing the new one
  // Drawn straight onto black: no transparent copy is ever made, which
  // would double the memory the picture takes while it is drawn.
  QImage image = art::picture(art::Piece::City, pixelSize, Qt::black);
  image.setDevicePixelRatio(devicePixelRatio);
  last = image;
  return image;
}

}  // namespace zembrolle
