// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How well a white falling item stands out from the city wherever it is:
// the contrast between its letters and the pixels right round them (the
// outline where there is one, else the picture), in the terms of
// Readability.h. Shared by the picture tests and the preview tool.

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <vector>

#include "art/ItemText.h"
#include "art/tools/Readability.h"

namespace zembrolle::art::readability {

// Where a text's letters are on a tile, and the ring of pixels that touch
// them: what the eye sees the letters against.
struct LetterMask {
  QSize tile;
  QPoint origin;  // the text's top-left corner on the tile
  std::vector<QPoint> letters;
  std::vector<QPoint> ring;
};

inline LetterMask letterMask(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  const int margin = 4;
  LetterMask mask;
  mask.origin = QPoint(margin, margin);
  mask.tile = QSize(int(metrics.horizontalAdvance(text)) + 2 * margin,
                    int(metrics.height()) + 2 * margin);
  QImage alone(mask.tile, QImage::Format_ARGB32_Premultiplied);
  alone.fill(Qt::transparent);
  {
    QPainter p(&alone);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addText(QPointF(mask.origin) + QPointF(0, metrics.ascent()), font, text);
    p.fillPath(path, Qt::white);
  }
  auto inked = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < alone.width() && y < alone.height() &&
           qAlpha(alone.pixel(x, y)) >= 128;
  };
  for (int y = 0; y < alone.height(); ++y)
    for (int x = 0; x < alone.width(); ++x) {
      if (inked(x, y)) {
        mask.letters.emplace_back(x, y);
        continue;
      }
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = inked(x + dx, y + dy);
      if (near) mask.ring.emplace_back(x, y);
    }
  return mask;
}

struct ItemContrast {
  double worst = 21;  // the lowest contrast found
  QPoint at;          // the item's top-left corner there
};

// The item drawn alone on a transparent tile, as the game draws it
// (outlined) or plain.
inline QImage itemLayer(const QFont& font, const QString& text, const LetterMask& mask,
                        bool outlined) {
  QImage layer(mask.tile, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter p(&layer);
  p.setRenderHint(QPainter::Antialiasing);
  if (outlined) {
    drawItemText(p, font, QPointF(mask.origin), text, Qt::white);
  } else {
    QPainterPath path;
    path.addText(QPointF(mask.origin) + QPointF(0, QFontMetricsF(font).ascent()), font, text);
    p.fillPath(path, Qt::white);
  }
  return layer;
}

// `top` over `bottom`, both premultiplied, `bottom` opaque.
inline QRgb over(QRgb top, QRgb bottom) {
  const int keep = 255 - qAlpha(top);
  auto mix = [&](int t, int b) { return t + (b * keep + 127) / 255; };
  return qRgb(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)),
              mix(qBlue(top), qBlue(bottom)));
}

// Lays the white item at every `step` pixels of the city, its top from the
// top of the picture down to `lowestTop`, drawn outlined (as the game draws
// it) or plain, and measures its letters against the mean of the ring round
// them. The item is drawn once and laid on the picture at whole pixels,
// which gives the same pixels as drawing it there.
inline ItemContrast worstItemContrast(const QImage& city, const QFont& font, const QString& text,
                                      int lowestTop, int step, bool outlined) {
  const LetterMask mask = letterMask(font, text);
  const QImage layer = itemLayer(font, text, mask, outlined);
  ItemContrast figure;
  for (int top = 0; top <= lowestTop; top += step)
    for (int left = 0; left + mask.tile.width() - 2 * mask.origin.x() <= city.width();
         left += step) {
      const QPoint corner(left - mask.origin.x(), top - mask.origin.y());
      // The mean luminance seen at `points`; ring pixels off the picture
      // are not seen.
      auto mean = [&](const std::vector<QPoint>& points) {
        double sum = 0;
        int count = 0;
        for (const QPoint& q : points) {
          const QPoint on = corner + q;
          if (!city.rect().contains(on)) continue;
          sum += luminance(over(layer.pixel(q), city.pixel(on)));
          ++count;
        }
        return sum / std::max(count, 1);
      };
      const double c = contrast(mean(mask.letters), mean(mask.ring));
      if (c < figure.worst) figure = {c, QPoint(left, top)};
    }
  return figure;
}

}  // namespace zembrolle::art::readability
