#pragma once
// The night city behind the main window's surface and the game surface,
// drawn once for both: the two surfaces have the same size, and the picture
// is the largest thing the game keeps in memory. Drawing it takes about as
// long as the rest of the main window's start-up, so the program can have it
// drawn on another thread while it starts.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

#include <future>

#include "art/ArtRenderer.h"

namespace zembrolle {

namespace city_picture_detail {

// Drawn straight onto black: no transparent copy is ever made, which would
// double the memory the picture takes while it is drawn. Touches nothing
// shared but the message log, so any thread may draw it.
inline QImage draw(QSize pixelSize, qreal devicePixelRatio) {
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
  return image;
}

struct Cache {
  QImage last;
  std::future<QImage> drawing;  // one being drawn on another thread
  QSize drawingSize;
  qreal drawingRatio = 1;
};

inline Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace city_picture_detail

// Starts drawing the city for `pixelSize` on another thread; the first
// cityPicture() of that size takes it from there. Call from the program's
// thread.
inline void prepareCityPicture(QSize pixelSize, qreal devicePixelRatio) {
  auto& c = city_picture_detail::cache();
  if (pixelSize.isEmpty() || c.drawing.valid()) return;
  if (c.last.size() == pixelSize && c.last.devicePixelRatio() == devicePixelRatio) return;
  c.drawingSize = pixelSize;
  c.drawingRatio = devicePixelRatio;
  c.drawing = std::async(std::launch::async, city_picture_detail::draw, pixelSize, devicePixelRatio);
}

// The city stretched over `pixelSize`, on black and opaque (so painting a
// piece of it replaces whatever was there), with the given device pixel
// ratio. The same size gives the same shared image until another size is
// asked for. Call from the program's thread.
inline QImage cityPicture(QSize pixelSize, qreal devicePixelRatio) {
  auto& c = city_picture_detail::cache();
  if (c.drawing.valid()) {
    QImage drawn = c.drawing.get();
    if (c.drawingSize == pixelSize && c.drawingRatio == devicePixelRatio) c.last = drawn;
  }
  if (pixelSize.isEmpty()) return {};
  if (c.last.size() == pixelSize && c.last.devicePixelRatio() == devicePixelRatio) return c.last;
  c.last = QImage();  // let go of the old size before drawing the new one
  c.last = city_picture_detail::draw(pixelSize, devicePixelRatio);
  return c.last;
}

}  // namespace zembrolle
