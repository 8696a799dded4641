#include "art/ItemText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace zembrolle::art {

double itemOutlineWidth(const QFont& font) {
  const double pixels = QFontMetricsF(font).height();
  return std::clamp(pixels / 24.0, 1.0, 1.5);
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
  painter.strokePath(letters, QPen(QColor(kItemOutline), 2 * itemOutlineWidth(font), Qt::SolidLine,
                                   Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(letters, colour);
  painter.restore();
}

}  // namespace zembrolle::art
