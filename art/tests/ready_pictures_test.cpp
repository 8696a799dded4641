// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures drawn at build time are the pictures the SVG gives at run time.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>

#include <cstdlib>

#include "art/ReadyPictures.h"

using namespace zembrolle;

namespace {

// Checks that the pictures prerendered at build time still match what the SVG renders now.
// readyPictures scans the ":/art-ready" resources, parses each file name into a piece, a size and
// a background, and keeps only names whose stem maps to a piece's SVG path. The first test
// re-renders every entry and compares it channel by channel with the stored pixels. The second
// test checks that sizes or backgrounds that were not built give a null ready picture, while
// picture() still draws them.
struct Ready {
  art::Piece piece;
  QSize size;
  QColor background;
};

// Every picture the build made, from the names it gave them.
std::vector<Ready> readyPictures() {
  std::vector<Ready> found;
  // For example, "x-764x464-ff000000.raw" gives width 764, height 464, and a background read from
  // ff000000 as AARRGGBB.
  const QRegularExpression name(QStringLiteral("^(.+)-(\\d+)x(\\d+)-([0-9a-f]{8})\\.raw$"));
  for (QDirIterator it(QStringLiteral(":/art-ready")); it.hasNext();) {
    const auto m = name.match(it.nextFileInfo().fileName());
    if (!m.hasMatch()) continue;
    // A file whose stem names no piece is skipped without error.
    for (art::Piece piece : art::allPieces)
      if (art::resourcePath(piece) == QStringLiteral(":/art/%1.svg").arg(m.captured(1)))
        found.push_back({piece, QSize(m.captured(2).toInt(), m.captured(3).toInt()),
                         QColor::fromRgba(m.captured(4).toUInt(nullptr, 16))});
  }
  return found;
}

}  // namespace

TEST(ReadyPictures, EachIsTheSvgDrawnNowWithinARoundingOfEveryChannel) {
  const auto ready = readyPictures();
  // The city at one and two device pixels a pixel at least.
  ASSERT_GE(ready.size(), 2u);
  for (const Ready& r : ready) {
    SCOPED_TRACE(art::readyPictureName(r.piece, r.size, r.background).toStdString());
    const QImage built = art::readyPicture(r.piece, r.size, r.background);
    ASSERT_FALSE(built.isNull());
    EXPECT_EQ(built.format(), art::pictureFormat(r.background));
    // The fresh render is converted to the built picture's format, so the same bytes of each QRgb
    // line up.
    const QImage now = art::renderSvgFile(art::resourcePath(r.piece), r.size, r.background)
                           .convertToFormat(built.format());
    ASSERT_EQ(built.size(), now.size());
    int worst = 0;
    for (int y = 0; y < now.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(built.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
      for (int x = 0; x < now.width(); ++x)
        for (int shift : {0, 8, 16, 24})
          worst = std::max(worst, std::abs(int((a[x] >> shift) & 0xff) - int((b[x] >> shift) & 0xff)));
    }
    // For example, 200 against 202 passes, while 200 against 203 fails.
    EXPECT_LE(worst, 2);
  }
}

TEST(ReadyPictures, OtherSizesAndBackgroundsAreDrawnFromTheSvg) {
  EXPECT_TRUE(art::readyPicture(art::Piece::City, QSize(765, 464), Qt::black).isNull());
  EXPECT_TRUE(art::readyPicture(art::Piece::City, QSize(764, 464), Qt::transparent).isNull());
  // An empty size never matches a built picture.
  EXPECT_TRUE(art::readyPicture(art::Piece::City, QSize(), Qt::black).isNull());
  const QImage drawn = art::picture(art::Piece::City, QSize(765, 464), Qt::black);
  EXPECT_EQ(drawn.size(), QSize(765, 464));
  EXPECT_FALSE(drawn.hasAlphaChannel());
  EXPECT_FALSE(art::readyPicture(art::Piece::City, QSize(764, 464), Qt::black).isNull());
}
