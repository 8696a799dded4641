#pragma once
// The night city behind the main window's surface and the game surface,
// drawn once for both: the two surfaces have the same size, and the picture
// is the largest thing the game keeps in memory.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

#include "art/ArtRenderer.h"

namespace zembrolle {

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
  QImage image(pixelSize, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::black);
  QSvgRenderer svg(art::resourcePath(art::Piece::City));
  if (svg.isValid()) {
    svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
  } else {
    qWarning("Picture %s is missing or unreadable; drawing black in its place",
             qUtf8Printable(art::resourcePath(art::Piece::City)));
  }
  image.setDevicePixelRatio(devicePixelRatio);
  last = image;
  return image;
}

}  // namespace zembrolle
