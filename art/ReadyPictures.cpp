// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/ReadyPictures.h"

#include <QFileInfo>
#include <QResource>

#include <cstdint>

namespace zembrolle::art {

QString readyPictureName(Piece piece, QSize pixelSize, QColor background) {
  return QStringLiteral("%1-%2x%3-%4.raw")
      .arg(QFileInfo(resourcePath(piece)).completeBaseName())
      .arg(pixelSize.width())
      .arg(pixelSize.height())
      .arg(background.rgba(), 8, 16, QLatin1Char('0'));
}

QImage readyPicture(Piece piece, QSize pixelSize, QColor background) {
  if (pixelSize.isEmpty()) return {};
  const QResource file(QStringLiteral(":/art-ready/") + readyPictureName(piece, pixelSize, background));
  const qsizetype bytesPerLine = qsizetype(pixelSize.width()) * 4;
  if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression ||
      file.size() != bytesPerLine * pixelSize.height())
    return {};
  const uchar* pixels = file.data();
  // In place, read-only, where the program's file is mapped: shared by every
  // copy of the program that runs. Pixels that are not 32-bit aligned
  // (never seen) are copied.
  const QImage image(pixels, pixelSize.width(), pixelSize.height(), bytesPerLine, pictureFormat(background));
  return reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0 ? image : image.copy();
}

QImage picture(Piece piece, QSize pixelSize, QColor background) {
  QImage ready = readyPicture(piece, pixelSize, background);
  return ready.isNull() ? render(piece, pixelSize, background) : ready;
}

}  // namespace zembrolle::art
