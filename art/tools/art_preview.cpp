// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every picture as a PNG (at its design size and enlarged), and the
// city with sample text laid over it the way the windows lay it, so the
// artwork can be looked at and judged for readability.
// Usage: zb_art_preview [output folder, default /tmp]
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "art/ArtRenderer.h"
#include "art/ItemText.h"
#include "art/tools/Readability.h"
#include "shared/Palette.h"

namespace {

using zembrolle::art::Piece;

const char* fileStem(Piece piece) {
  switch (piece) {
    case Piece::City: return "city";
    case Piece::Emblem: return "emblem";
    case Piece::StartButton: return "start-button";
    case Piece::QuitButton: return "quit-button";
    case Piece::SpeakerOff: return "speaker-off";
    case Piece::SpeakerOn: return "speaker-on";
  }
  return "piece";
}

// Twips to device pixels at 96 dots per inch.
double px(double twips) { return twips / 15.0; }

QFont courier(double points) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setBold(true);
  return font;
}

void drawBlock(QPainter& p, const QRectF& box, const QStringList& lines, const QFont& font,
               QColor colour) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, lines.join('\n'));
}

// The drawing surface as the windows size it (11460 x 6960 twips), with the
// title, the instruction text and its highlight copy, and one landed item in
// each of the 16 palette colours on the street.
QImage cityWithText() {
  const QSize surface(qRound(px(11460)), qRound(px(6960)));
  QImage image = zembrolle::art::render(Piece::City, surface);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);

  const QStringList title = {"", "ZEMBROLLE", "Gioco didattico", "prof. Quillardo"};
  drawBlock(p, QRectF(0, 0, surface.width(), px(3015)), title, courier(24), Qt::white);

  const QStringList rules = {"",
                             "Istruzioni",
                             "",
                             "Zembrolle stanno cadendo",
                             "sulla tua città.",
                             "Distruggile premendo il tasto (o tasti)",
                             "delle lettere corrispondenti!",
                             "Prima di iniziare scegli il tipo di gioco.",
                             "Ti verrà chiesto di inserire il tuo Cognome",
                             "ed il tuo Nome.",
                             "",
                             "Premi ESC per abbandonare.",
                             "START per iniziare!"};
  const QRectF rulesBox(0, px(2400), surface.width(), px(4995));
  drawBlock(p, rulesBox, rules, courier(14), zembrolle::palette::colour(0));
  drawBlock(p, rulesBox.translated(-px(20), -px(20)), rules, courier(14),
            zembrolle::palette::colour(11));

  // The falling surface is 95.5 x 29 character units; an item lands with the
  // top of its text cell on the floor, 29 - FontSize/10 units down.
  const double fontSize = 0.24 * 95.5;
  const double floorTop = px((29.0 - fontSize / 10.0) * 240.0);
  const QFont itemFont = courier(fontSize);
  p.setFont(itemFont);
  const double step = surface.width() / 16.0;
  for (int c = 0; c < 16; ++c) {
    p.setPen(QColor(zembrolle::palette::colour(c)));
    p.drawText(QRectF(c * step, floorTop, step, surface.height() - floorTop),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("W"));
  }
  return image;
}

// The falling surface with white items of the special-character levels
// drawn as the game draws them (outlined): over the moon, over the sky, on
// lit windows, over the cars, landed, and at both edges. `zoom` enlarges the
// picture to judge the outline.
QImage cityWithItems() {
  const QSize surface(qRound(px(11460)), qRound(px(6960)));
  QImage image = zembrolle::art::render(Piece::City, surface);
  QPainter p(&image);
  const double fontSize = 0.24 * 95.5;
  const QFont font = courier(fontSize);
  const double landed = px((29.0 - fontSize / 10.0) * 240.0);
  const double right = surface.width() - QFontMetricsF(font).horizontalAdvance("Wè;");
  const struct {
    double x, y;
    const char* text;
  } items[] = {
      {585, 40, "è;"},   {560, 62, "',"},  {300, 60, ".:"},  {140, 150, "Wè;"},
      {40, 160, "à%"},   {620, 150, "°£"}, {360, 250, "ù?"}, {0, 220, "Mè;"},
      {right, 300, "Wè;"}, {150, 395, "'.,"}, {640, 385, "',."}, {0, landed, "ò!"},
      {right, landed, "Wè;"}, {420, landed, "ì/"}};
  for (const auto& item : items)
    zembrolle::art::drawItemText(p, font, QPointF(item.x, item.y), QString::fromUtf8(item.text),
                                 Qt::white);
  return image;
}

// Prints the mean luminance of the areas where text goes, and the contrast
// each palette colour makes against them.
void printReadability() {
  using namespace zembrolle::art::readability;
  const QSize surface(qRound(px(11460)), qRound(px(6960)));
  const QImage city = zembrolle::art::render(Piece::City, surface);
  struct Area {
    const char* name;
    QRect rect;
  };
  const Area areas[] = {
      {"title (top middle)", fractionOf(surface, 0.25, 0.05, 0.75, 0.32)},
      {"middle", fractionOf(surface, 0.2, 0.32, 0.8, 0.85)},
      {"street (landing band)", fractionOf(surface, 0.0, 0.93, 1.0, 0.98)},
  };
  std::printf("\n%-22s %9s   contrast of palette colours 0..15\n", "area", "luminance");
  for (const Area& area : areas) {
    const double mean = meanLuminance(city, area.rect);
    std::printf("%-22s %9.3f  ", area.name, mean);
    for (int c = 0; c < 16; ++c)
      std::printf(" %4.1f", contrast(luminance(zembrolle::palette::colour(c)), mean));
    std::printf("\n");
  }
}

// How long one drawing of the city at the surface's size takes: the windows
// draw it again whenever their surface changes size.
void printRenderTime() {
  const QSize surface(qRound(px(11460)), qRound(px(6960)));
  const int runs = 20;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < runs; ++i) zembrolle::art::render(Piece::City, surface);
  std::printf("\ncity at %dx%d: %.1f ms a drawing (mean of %d)\n", surface.width(),
              surface.height(), double(clock.nsecsElapsed()) / 1e6 / runs, runs);
}

bool save(const QImage& image, const QString& path) {
  if (!image.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
    return false;
  }
  std::printf("%s\n", qUtf8Printable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
  QDir().mkpath(folder);

  bool ok = true;
  for (Piece piece : zembrolle::art::allPieces) {
    const QSize size = zembrolle::art::designSize(piece);
    const QString stem = folder + "/art-" + fileStem(piece);
    ok &= save(zembrolle::art::render(piece, size), stem + ".png");
    // Small pictures are also shown large, to judge their drawing.
    const int zoom = size.width() < 100 ? 8 : 2;
    ok &= save(zembrolle::art::render(piece, size * zoom), stem + "-large.png");
  }
  ok &= save(cityWithText(), folder + "/art-city-with-text.png");
  const QImage items = cityWithItems();
  ok &= save(items, folder + "/art-city-with-items.png");
  ok &= save(items.scaled(items.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation),
             folder + "/art-city-with-items-large.png");
  printReadability();
  printRenderTime();
  return ok ? 0 : 1;
}
