// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/ItemText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace zembrolle::art {

double itemOutlineWidth(const QFont& font) {
  const double pixels = QFontMetricsF(font).height();
  return std::clamp(pixels / 24.0, 1.0, 1.5);
}

QColor itemOutlineFor(const QColor& text) {
  return text.lightnessF() < 0.3 ? QColor(kDarkItemOutline) : QColor(kItemOutline);
}

void drawItemText(QPainter& painter, const QFont& font, const QPointF& topLeft,
                  const QString& text, const QColor& colour) {
  if (text.isEmpty()) return;
  QPainterPath letters;
  letters.addText(topLeft + QPointF(0, QFontMetricsF(font).ascent()), font, text);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The stroke is centred on the letters' edge: twice the width reaches
  // `width` beyond it, and the letters drawn after it cover the inner half.
  painter.strokePath(letters, QPen(itemOutlineFor(colour), 2 * itemOutlineWidth(font), Qt::SolidLine,
                                   Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(letters, colour);
  painter.restore();
}

namespace {
// The outline's reach round the text's box, in device pixels.
int spriteMargin(qreal devicePixelRatio) { return static_cast<int>(std::ceil(2 * devicePixelRatio)); }
}  // namespace

QPointF itemSpriteInset(qreal devicePixelRatio) {
  const qreal inset = spriteMargin(devicePixelRatio) / devicePixelRatio;
  return QPointF(inset, inset);
}

QImage itemTextSprite(const QFont& font, const QString& text, const QColor& colour,
                      qreal devicePixelRatio) {
  const QFontMetricsF metrics(font);
  const int margins = 2 * spriteMargin(devicePixelRatio);
  QImage sprite(static_cast<int>(std::ceil(metrics.horizontalAdvance(text) * devicePixelRatio)) + margins,
                static_cast<int>(std::ceil(metrics.height() * devicePixelRatio)) + margins,
                QImage::Format_ARGB32_Premultiplied);
  sprite.setDevicePixelRatio(devicePixelRatio);
  sprite.fill(Qt::transparent);
  QPainter painter(&sprite);
  drawItemText(painter, font, itemSpriteInset(devicePixelRatio), text, colour);
  return sprite;
}

}  // namespace zembrolle::art
