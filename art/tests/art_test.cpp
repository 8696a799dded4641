// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "art/ArtRenderer.h"
#include "art/tools/ItemContrast.h"
#include "art/tools/Readability.h"
#include "shared/Palette.h"

namespace {

using zembrolle::art::allPieces;
using zembrolle::art::Piece;
using namespace zembrolle::art::readability;

std::string nameOf(Piece piece) {
  return zembrolle::art::resourcePath(piece).toStdString();
}

// Collects the warnings Qt prints while it is alive.
class WarningCatcher {
 public:
  WarningCatcher() {
    caught().clear();
    previous_ = qInstallMessageHandler(&WarningCatcher::handle);
  }
  ~WarningCatcher() { qInstallMessageHandler(previous_); }
  WarningCatcher(const WarningCatcher&) = delete;
  WarningCatcher& operator=(const WarningCatcher&) = delete;

  static QStringList& caught() {
    static QStringList messages;
    return messages;
  }

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) caught() << message;
  }
  QtMessageHandler previous_;
};

int opaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) ++count;
  return count;
}

bool fullyTransparent(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return false;
  return true;
}

int distinctColours(const QImage& image) {
  QList<QRgb> seen;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) == 255 && !seen.contains(p)) {
        seen << p;
        if (seen.size() > 16) return static_cast<int>(seen.size());
      }
    }
  return static_cast<int>(seen.size());
}

// The game surface as the windows size it: 11460 x 6960 twips at 15 twips a pixel.
const QSize surface(764, 464);

}  // namespace

// Every picture, at its design size and stretched to other sizes, draws
// something visible: opaque pixels in more than a couple of colours.
TEST(ArtPictures, EveryPictureDrawsAVisibleDrawing) {
  for (Piece piece : allPieces) {
    const QSize design = zembrolle::art::designSize(piece);
    for (QSize size : {design, design * 3, QSize(33, 33)}) {
      SCOPED_TRACE(nameOf(piece) + " at " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()));
      const QImage image = zembrolle::art::render(piece, size);
      ASSERT_EQ(image.size(), size);
      EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
      EXPECT_GT(opaquePixels(image), size.width() * size.height() / 10);
      EXPECT_GT(distinctColours(image), 3);
    }
  }
}

// Each SVG declares the proportions its picture was designed for, so that
// its own idea of its size agrees with the boxes the windows give it.
TEST(ArtPictures, SvgDeclaresTheDesignedSizeAndAspect) {
  for (Piece piece : allPieces) {
    SCOPED_TRACE(nameOf(piece));
    QSvgRenderer svg(zembrolle::art::resourcePath(piece));
    ASSERT_TRUE(svg.isValid());
    const QSize design = zembrolle::art::designSize(piece);
    EXPECT_EQ(svg.defaultSize(), design);
    const QRectF box = svg.viewBoxF();
    ASSERT_GT(box.height(), 0);
    EXPECT_NEAR(box.width() / box.height(), double(design.width()) / design.height(), 1e-3);
  }
}

// Qt SVG reads every picture without complaint: a gradient or shape
// referred to by a wrong name would be drawn unfilled, and Qt warns then.
TEST(ArtPictures, QtSvgDrawsThePicturesWithoutWarnings) {
  for (Piece piece : allPieces) {
    SCOPED_TRACE(nameOf(piece));
    WarningCatcher warnings;
    zembrolle::art::render(piece, zembrolle::art::designSize(piece));
    EXPECT_TRUE(WarningCatcher::caught().isEmpty())
        << WarningCatcher::caught().join('\n').toStdString();
  }
}

// The pictures use only what Qt SVG draws. It skips clip paths, masks,
// filters and patterns without a word, and text would depend on the fonts
// of the machine, so a picture using them would look right in a browser
// and wrong in the game.
TEST(ArtPictures, UseOnlyElementsQtSvgDraws) {
  const QStringList drawn = {"svg",  "title",  "desc",     "defs",    "g",
                             "use",  "path",   "rect",     "circle",  "ellipse",
                             "line", "polygon", "polyline", "linearGradient",
                             "radialGradient", "stop"};
  const QStringList skipped = {"clip-path", "mask", "filter"};
  for (Piece piece : allPieces) {
    SCOPED_TRACE(nameOf(piece));
    QFile file(zembrolle::art::resourcePath(piece));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      EXPECT_TRUE(drawn.contains(xml.name().toString())) << xml.name().toString().toStdString();
      for (const QXmlStreamAttribute& attribute : xml.attributes())
        EXPECT_FALSE(skipped.contains(attribute.name().toString()))
            << attribute.name().toString().toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  }
}

// A picture box of any shape is filled edge to edge, never letterboxed.
TEST(ArtRender, StretchesToFillBoxesOfOtherProportions) {
  for (QSize size : {QSize(1520, 200), QSize(200, 920)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const QImage city = zembrolle::art::render(Piece::City, size);
    // The city has no transparent part: every pixel of the box is covered.
    EXPECT_EQ(opaquePixels(city), size.width() * size.height());
  }
}

// Sizes with nothing to draw into give a null image, and no crash.
TEST(ArtRender, EmptySizeGivesNullImage) {
  for (QSize size : {QSize(0, 0), QSize(0, 10), QSize(10, 0), QSize(-5, 20)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    EXPECT_TRUE(zembrolle::art::render(Piece::Emblem, size).isNull());
  }
}

// A picture that is missing or unreadable is reported by name, and the
// caller still gets a transparent image of the asked size to draw.
TEST(ArtRender, MissingOrBrokenPictureIsReportedAndLeftTransparent) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString broken = dir.filePath("broken.svg");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect");
  file.close();

  for (const QString& path : {QStringLiteral(":/art/no-such-picture.svg"), broken}) {
    SCOPED_TRACE(path.toStdString());
    WarningCatcher warnings;
    const QImage image = zembrolle::art::renderSvgFile(path, QSize(40, 30));
    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_TRUE(fullyTransparent(image));
    EXPECT_TRUE(WarningCatcher::caught().filter(path).size() > 0)
        << WarningCatcher::caught().join('\n').toStdString();
  }
}

// The program's icon offers the emblem at small and large sizes.
TEST(ArtIcon, OffersTheEmblemAtIconSizes) {
  const QIcon icon = zembrolle::art::appIcon();
  ASSERT_FALSE(icon.isNull());
  for (int side : {16, 32, 48, 256}) {
    SCOPED_TRACE(side);
    const QImage image = icon.pixmap(side, side).toImage();
    EXPECT_EQ(image.size(), QSize(side, side));
    EXPECT_GT(opaquePixels(image), side * side / 2);
  }
}

// Text drawn over the city stays readable: the title in white at the top,
// the instructions (black with a light-cyan copy) in the middle, and the
// landed items (white while falling, black when burnt out) on the street.
// Contrast is measured against the mean luminance of the area, and in the
// middle also against every patch the size of a line of text, so that one
// bright spot cannot hide behind a dark average.
struct ReadableArea {
  const char* name;
  double left, top, right, bottom;  // fractions of the surface
  int paletteIndex;
  double minimumContrast;           // 4.5 normal text, 3 large bold text
  bool everyPatch;
};

void PrintTo(const ReadableArea& area, std::ostream* out) { *out << area.name; }

class CityReadability : public ::testing::TestWithParam<ReadableArea> {};

TEST_P(CityReadability, TextColourStandsOutFromTheArea) {
  const ReadableArea& area = GetParam();
  const QImage city = zembrolle::art::render(Piece::City, surface);
  const double text = luminance(zembrolle::palette::colour(area.paletteIndex));
  const QRect region = fractionOf(surface, area.left, area.top, area.right, area.bottom);

  EXPECT_GE(contrast(text, meanLuminance(city, region)), area.minimumContrast);
  if (!area.everyPatch) return;
  const QSize patch(48, 19);  // about five characters of the 14-point instructions
  for (int y = region.top(); y + patch.height() <= region.bottom(); y += patch.height())
    for (int x = region.left(); x + patch.width() <= region.right(); x += patch.width()) {
      const QRect cell(QPoint(x, y), patch);
      EXPECT_GE(contrast(text, meanLuminance(city, cell)), 3.0)
          << "patch at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, CityReadability,
    ::testing::Values(
        ReadableArea{"WhiteTitleAtTheTop", 0.25, 0.05, 0.75, 0.32, 15, 7.0, true},
        ReadableArea{"WhiteTextInTheMiddle", 0.2, 0.32, 0.8, 0.85, 15, 4.5, true},
        ReadableArea{"LightCyanCopyInTheMiddle", 0.2, 0.32, 0.8, 0.85, 11, 4.5, true},
        ReadableArea{"WhiteItemOnTheStreet", 0.0, 0.93, 1.0, 0.98, 15, 3.0, false},
        // Large bold white letters read over the moon even without their outline.
        ReadableArea{"WhiteItemOverTheMoon", 0.768, 0.083, 0.821, 0.17, 15, 3.0, false},
        ReadableArea{"BlackItemOnTheStreet", 0.0, 0.93, 1.0, 0.98, 0, 3.0, false}),
    [](const ::testing::TestParamInfo<ReadableArea>& area) { return area.param.name; });

// A landed item flashes through all 16 palette colours over the street. The
// palette's luminances leave no value that contrasts well with every one of
// them, so the street sits in their widest gap (between the dark blues and
// reds and the middle greens and greys): no colour may melt into it.
TEST(CityReadability, EveryExplosionColourStandsApartFromTheStreet) {
  const QImage city = zembrolle::art::render(Piece::City, surface);
  const double street = meanLuminance(city, fractionOf(surface, 0.0, 0.93, 1.0, 0.98));
  for (int c = 0; c < 16; ++c) {
    SCOPED_TRACE(c);
    EXPECT_GE(contrast(luminance(zembrolle::palette::colour(c)), street), 1.25);
  }
}

// The item font as the game window sizes it on the design surface: Courier
// New, bold, 0.24 × 95.5 points.
QFont itemFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setBold(true);
  font.setPixelSize(qRound(0.24 * 95.5 * 96.0 / 72.0));
  return font;
}

// The top of an item's text when it lands: 29 - FontSize/10 vertical units.
int landedTop() { return qRound((29.0 - 0.24 * 95.5 / 10.0) * 240.0 / 15.0); }

// A falling white item, drawn with its outline, keeps a contrast of at least
// 4.5 : 1 against what surrounds its letters at every place of the picture
// it can pass, from the top of the sky to the street. Dots, accents and thin
// strokes are measured as well as broad letters.
TEST(ItemReadability, OutlinedWhiteItemStandsOutEverywhereOnTheCity) {
  const QImage city = zembrolle::art::render(Piece::City, surface);
  for (const QString& text : {QStringLiteral("Mè;"), QStringLiteral("',.")}) {
    SCOPED_TRACE(text.toStdString());
    const ItemContrast outlined = worstItemContrast(city, itemFont(), text, landedTop(), 5, true);
    const ItemContrast plain = worstItemContrast(city, itemFont(), text, landedTop(), 5, false);
    std::cout << "item \"" << text.toStdString() << "\": worst contrast " << outlined.worst
              << " outlined (at " << outlined.at.x() << "," << outlined.at.y() << "), "
              << plain.worst << " plain (at " << plain.at.x() << "," << plain.at.y() << ")\n";
    EXPECT_GE(outlined.worst, 4.5) << "at " << outlined.at.x() << "," << outlined.at.y();
  }
}

// Nothing in the picture can pass for a mark of writing next to a falling
// item: no small light spot on a darker ground (a star, a lamp, a headlight,
// a hub cap) the size of a character's dot or accent.
TEST(ItemReadability, NoSmallLightSpotLooksLikeADotOrAnAccent) {
  const QImage city = zembrolle::art::render(Piece::City, surface);
  const int w = city.width();
  const int h = city.height();
  std::vector<double> lum(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) lum[std::size_t(y) * w + x] = luminance(city.pixel(x, y));
  auto at = [&](int x, int y) { return lum[std::size_t(y) * w + x]; };
  // Light enough to be taken for part of a white or coloured item.
  auto light = [&](int x, int y) { return at(x, y) >= 0.1; };

  std::vector<char> seen(lum.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!light(x, y) || seen[std::size_t(y) * w + x]) continue;
      // The patch of light pixels this one belongs to, and its box.
      QRect box(x, y, 1, 1);
      double patch = 0;
      int count = 0;
      std::vector<QPoint> todo{{x, y}};
      seen[std::size_t(y) * w + x] = 1;
      while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        box |= QRect(q, QSize(1, 1));
        patch += at(q.x(), q.y());
        ++count;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = q.x() + dx, ny = q.y() + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            if (light(nx, ny) && !seen[std::size_t(ny) * w + nx]) {
              seen[std::size_t(ny) * w + nx] = 1;
              todo.emplace_back(nx, ny);
            }
          }
      }
      // A dot or an accent of the item font fits in about 10 x 10 pixels.
      if (box.width() > 12 || box.height() > 12) continue;
      // Its ground: a frame three pixels wide round its box.
      const QRect ground = box.adjusted(-3, -3, 3, 3) & city.rect();
      double frame = 0;
      int framed = 0;
      for (int fy = ground.top(); fy <= ground.bottom(); ++fy)
        for (int fx = ground.left(); fx <= ground.right(); ++fx)
          if (!box.contains(fx, fy)) {
            frame += at(fx, fy);
            ++framed;
          }
      const double c = contrast(patch / count, frame / framed);
      EXPECT_LT(c, 1.6) << "a light spot " << box.width() << "x" << box.height() << " at "
                        << box.x() << "," << box.y() << ", contrast " << c;
    }
}
