// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An item's text is drawn in its colour inside a thin dark outline that
// makes it stand out from any background, stays within two pixels of the
// text's box (the margin the game window repaints round an item), and
// leaves the painter as it found it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "art/ItemText.h"
#include "art/tools/ItemContrast.h"
#include "art/tools/Readability.h"

namespace {

using namespace zembrolle::art;
using namespace zembrolle::art::readability;

QFont boldCourier(int pixels) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setBold(true);
  font.setPixelSize(pixels);
  return font;
}

struct Backdrop {
  const char* name;
  QRgb background;
  QRgb text;
};

void PrintTo(const Backdrop& b, std::ostream* out) { *out << b.name; }

class ItemTextOnBackdrop : public ::testing::TestWithParam<Backdrop> {};

// Over a plain background of any lightness, the letters contrast with the
// ring round them by at least 4.5 : 1, though text and background may be
// nearly the same colour.
TEST_P(ItemTextOnBackdrop, LettersStandOutFromTheirRing) {
  const Backdrop& b = GetParam();
  const QFont font = boldCourier(31);
  const QString text = QStringLiteral("Wè;");
  const LetterMask mask = letterMask(font, text);
  QImage tile(mask.tile, QImage::Format_ARGB32_Premultiplied);
  tile.fill(b.background);
  {
    QPainter p(&tile);
    drawItemText(p, font, QPointF(mask.origin), text, QColor(b.text));
  }
  double letters = 0;
  for (const QPoint& q : mask.letters) letters += luminance(tile.pixel(q));
  double ring = 0;
  for (const QPoint& q : mask.ring) ring += luminance(tile.pixel(q));
  letters /= double(mask.letters.size());
  ring /= double(mask.ring.size());
  EXPECT_GE(contrast(letters, ring), 4.5);
  // The letters keep their own colour inside the outline.
  EXPECT_GT(letters, 0.75 * luminance(b.text));
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, ItemTextOnBackdrop,
    ::testing::Values(Backdrop{"WhiteOnWhite", 0xffffffff, 0xffffffff},
                      Backdrop{"WhiteOnPaleYellow", 0xfffffbe6, 0xffffffff},
                      Backdrop{"WhiteOnLitWindow", 0xffe3b35a, 0xffffffff},
                      Backdrop{"WhiteOnNightSky", 0xff10183f, 0xffffffff},
                      Backdrop{"YellowOnWhite", 0xffffffff, 0xffffff55},
                      // The last colours of an explosion, left on the road.
                      Backdrop{"DarkBlueOnRoad", 0xff69697a, 0xff000080},
                      Backdrop{"BlackOnRoad", 0xff69697a, 0xff000000}),
    [](const ::testing::TestParamInfo<Backdrop>& b) { return b.param.name; });

// Small, game-sized and enlarged fonts: the outline stays thin and every
// pixel drawn is within two pixels of the text's box.
TEST(ItemText, InkStaysWithinTwoPixelsOfTheTextBox) {
  for (int pixels : {10, 31, 64, 120}) {
    SCOPED_TRACE(pixels);
    const QFont font = boldCourier(pixels);
    const QFontMetricsF metrics(font);
    const QString text = QStringLiteral("WjÈ_|");
    const QPointF topLeft(20, 20);
    const QRect allowed = QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()))
                              .toAlignedRect()
                              .adjusted(-2, -2, 2, 2);
    QImage image(allowed.size() + QSize(80, 80), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      drawItemText(p, font, topLeft, text, Qt::white);
    }
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) == 0) continue;
        ++inked;
        EXPECT_TRUE(allowed.contains(x, y)) << "ink at " << x << "," << y;
      }
    EXPECT_GT(inked, 0);
    EXPECT_GE(itemOutlineWidth(font), 1.0);
    EXPECT_LE(itemOutlineWidth(font), 1.5);
  }
}

// The caller's pen, brush and hints are what they were; an empty text draws
// nothing.
TEST(ItemText, LeavesThePainterAsItFoundIt) {
  QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QColor(Qt::red));
  p.setBrush(QColor(Qt::green));
  p.setRenderHint(QPainter::Antialiasing, false);
  drawItemText(p, boldCourier(20), QPointF(2, 2), QString(), Qt::white);
  EXPECT_EQ(image, [] {
    QImage blank(60, 40, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
  }());
  drawItemText(p, boldCourier(20), QPointF(2, 2), QStringLiteral("a"), Qt::white);
  EXPECT_EQ(p.pen().color(), QColor(Qt::red));
  EXPECT_EQ(p.brush().color(), QColor(Qt::green));
  EXPECT_FALSE(p.testRenderHint(QPainter::Antialiasing));
}

// The image made once and copied to a place on whole device pixels gives the
// picture drawn there directly, at normal, fractional and doubled pixel
// density, over dark and light backgrounds: nothing shifted, cut off or
// blended twice.
struct SpriteCase {
  int pixels;
  qreal devicePixelRatio;
  QRgb background;
  QRgb text;
};

class ItemSprite : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(ItemSprite, CopiedGivesTheSamePictureAsDrawn) {
  const SpriteCase& c = GetParam();
  const QFont font = boldCourier(c.pixels);
  const QString text = QStringLiteral("Wj_È|");
  const QPointF place(8, 4);  // whole device pixels at every density here
  auto backdrop = [&] {
    QImage image(QSize(320, 200) * c.devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.devicePixelRatio);
    image.fill(c.background);
    return image;
  };
  QImage drawn = backdrop();
  {
    QPainter p(&drawn);
    drawItemText(p, font, place, text, QColor(c.text));
  }
  QImage copied = backdrop();
  {
    const QImage sprite = itemTextSprite(font, text, QColor(c.text), c.devicePixelRatio);
    QPainter p(&copied);
    p.drawImage(place - itemSpriteInset(c.devicePixelRatio), sprite);
  }
  int worst = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb a = drawn.pixel(x, y);
      const QRgb b = copied.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
    }
  // Mostly identical; where the letters' soft edges are rasterised on an
  // image of another size or at a fractional density a few steps apart.
  // A place a pixel off, a cut edge or an outline blended twice differs by
  // a hundred steps or more.
  EXPECT_LE(worst, 16);
  EXPECT_NE(drawn, backdrop());  // something was drawn
}

INSTANTIATE_TEST_SUITE_P(
    DensitiesAndBackgrounds, ItemSprite,
    ::testing::Values(SpriteCase{31, 1.0, 0xff10183f, 0xffffffff},
                      SpriteCase{31, 1.0, 0xffe3b35a, 0xffffff55},
                      SpriteCase{31, 2.0, 0xff10183f, 0xff55ff55},
                      SpriteCase{12, 1.0, 0xffffffff, 0xffff5555},
                      SpriteCase{64, 1.5, 0xff10183f, 0xffffffff},
                      SpriteCase{31, 1.25, 0xffe3b35a, 0xffffffff}));

}  // namespace
