// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/ArtRenderer.h"

#include "art/ReadyPictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtDebug>

#include <atomic>

namespace zembrolle::art {

// A value that matches no case falls out of the switch and gets the invalid QSize() from the
// return below.
QSize designSize(Piece piece) {
  switch (piece) {
    case Piece::City: return {760, 460};
    case Piece::Emblem: return {48, 48};
    case Piece::StartButton: return {54, 22};
    case Piece::QuitButton: return {50, 52};
    case Piece::SpeakerOff:
    case Piece::SpeakerOn: return {376, 322};
  }
  return {};
}

QString resourcePath(Piece piece) {
  switch (piece) {
    case Piece::City: return QStringLiteral(":/art/city.svg");
    case Piece::Emblem: return QStringLiteral(":/art/emblem.svg");
    case Piece::StartButton: return QStringLiteral(":/art/start-button.svg");
    case Piece::QuitButton: return QStringLiteral(":/art/quit-button.svg");
    case Piece::SpeakerOff: return QStringLiteral(":/art/speaker-off.svg");
    case Piece::SpeakerOn: return QStringLiteral(":/art/speaker-on.svg");
  }
  return {};
}

namespace {
// Counts each call of renderSvgFile that has a non-empty size, including ones that end with an
// unreadable file or a null image.
std::atomic<int> svgDrawn{0};
}  // namespace

int svgPicturesDrawn() { return svgDrawn.load(); }

QImage renderSvgFile(const QString& path, QSize pixelSize, QColor background) {
  if (pixelSize.isEmpty()) return {};
  ++svgDrawn;
  // Only a fully opaque colour (alpha 255, such as Qt::black) gets RGB32; Qt::transparent or any
  // partly transparent colour gets premultiplied ARGB.
  const bool opaque = background.alpha() == 255;
  QImage image(pixelSize, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) {
    qWarning("No memory for a %dx%d picture of %s", pixelSize.width(), pixelSize.height(),
             qUtf8Printable(path));
    return image;
  }
  // Filled before the SVG is opened, so a missing or broken file still returns the background.
  image.fill(background);

  QSvgRenderer svg(path);
  if (!svg.isValid()) {
    qWarning("Picture %s is missing or unreadable; drawing nothing in its place",
             qUtf8Printable(path));
    return image;
  }
  // Stretched, never letterboxed: the windows size each picture's box.
  svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The target rectangle covers the whole image, so a 760x460 city asked for at 1520x200 is
  // squashed vertically rather than cut or padded.
  svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
  return image;
}

QImage render(Piece piece, QSize pixelSize, QColor background) {
  // Always draws from the SVG; picture() is the call that tries the build-time pixels first.
  return renderSvgFile(resourcePath(piece), pixelSize, background);
}

QIcon appIcon(std::initializer_list<int> sides) {
  QIcon icon;
  for (int side : sides)
    icon.addPixmap(QPixmap::fromImage(picture(Piece::Emblem, QSize(side, side))));
  return icon;
}

}  // namespace zembrolle::art
