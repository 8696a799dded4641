// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws pictures from their SVG at build time, as the program would draw
// them, and writes their bare pixels for the program to use in place.
// Usage: zb_prerender_art <folder> <svg name> <w>x<h> <background AARRGGBB> [...]
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "art/ReadyPictures.h"

using namespace zembrolle;

namespace {

std::optional<art::Piece> pieceNamed(const QString& name) {
  for (art::Piece piece : art::allPieces)
    if (QFileInfo(art::resourcePath(piece)).completeBaseName() == name) return piece;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: %s <folder> <svg name> <w>x<h> <background AARRGGBB> [...]\n", argv[0]);
    return 1;
  }
  // Runs during the build, with no display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i + 2 < argc; i += 3) {
    const auto piece = pieceNamed(QString::fromLatin1(argv[i]));
    const QStringList sides = QString::fromLatin1(argv[i + 1]).split(QLatin1Char('x'));
    bool okBackground = false;
    const QColor background = QColor::fromRgba(QString::fromLatin1(argv[i + 2]).toUInt(&okBackground, 16));
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    if (!piece || size.isEmpty() || !okBackground) {
      std::fprintf(stderr, "not a picture: %s %s %s\n", argv[i], argv[i + 1], argv[i + 2]);
      return 1;
    }
    const QImage image = art::render(*piece, size, background).convertToFormat(art::pictureFormat(background));
    QFile file(folder + QLatin1Char('/') + art::readyPictureName(*piece, size, background));
    if (image.isNull() || !file.open(QIODevice::WriteOnly)) {
      std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(file.fileName()));
      return 1;
    }
    for (int y = 0; y < image.height(); ++y)
      file.write(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    if (!file.flush()) return 1;
  }
  return 0;
}
