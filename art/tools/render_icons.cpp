// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon as PNG files at the sizes desktop menus use, in
// the layout of the freedesktop icon theme: <folder>/<N>x<N>/apps/<name>.png.
// Drawn by the same code that draws the windows' icon, so they match.
// Usage: zb_render_icons <folder> <name> <size>...
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

#include "art/ArtRenderer.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <folder> <name> <size>...\n", argv[0]);
    return 1;
  }
  // Runs during the build, with no display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int side = QString::fromLatin1(argv[i]).toInt(&ok);
    if (!ok || side <= 0 || side > 1024) {
      std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
      return 1;
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
    const QImage image = zembrolle::art::render(zembrolle::art::Piece::Emblem, QSize(side, side));
    if (!QDir().mkpath(dir) || image.isNull() || !image.save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(file));
      return 1;
    }
  }
  return 0;
}
