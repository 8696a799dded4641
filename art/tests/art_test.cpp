#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <ostream>
#include <string>

#include "art/ArtRenderer.h"
#include "art/tools/Readability.h"
#include "state/Palette.h"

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
