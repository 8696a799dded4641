#include "round/widgets/GameSurface.h"

#include <QKeyEvent>
#include <QPainter>

#include "art/ArtRenderer.h"
#include "round/Surface.h"
#include "state/Trace.h"
#include "state/widgets/Twips.h"

namespace zembrolle {

GameSurface::GameSurface(Round& round, QWidget* parent) : QWidget(parent), round_(round) {
  setObjectName(QStringLiteral("OUTpct"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont GameSurface::itemFont() const {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setBold(true);
  // Sized so a character is fontSize / 10 horizontal units wide, as on the design surface.
  const double scale = width() / (surface::ScaleWidth * surface::TwipsPerUnitX / twips::PerPixel);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(
                                    twips::pointsToPixels(round_.fontSize()) * scale))));
  return font;
}

QRectF GameSurface::pixelRect(const TextDraw& draw) const {
  const double sx = width() / surface::ScaleWidth;
  const double sy = height() / surface::ScaleHeight;
  const QFontMetricsF metrics(itemFont());
  return QRectF(draw.x * sx, draw.y * sy, metrics.horizontalAdvance(draw.text), metrics.height());
}

QRegion GameSurface::drawnRegion() const {
  QRegion region;
  for (const TextDraw& d : round_.drawing()) region += pixelRect(d).toAlignedRect().adjusted(-2, -2, 2, 2);
  return region;
}

void GameSurface::drawingChanged() {
  const QRegion now = drawnRegion();
  update(now + lastDrawn_);
  lastDrawn_ = now;
}

void GameSurface::resizeEvent(QResizeEvent*) {
  city_ = art::render(art::Piece::City, size() * devicePixelRatio());
  city_.setDevicePixelRatio(devicePixelRatio());
}

void GameSurface::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setClipRegion(event->region());
  p.fillRect(rect(), Qt::black);
  p.drawImage(rect(), city_);
  p.setFont(itemFont());
  for (const TextDraw& d : round_.drawing()) {
    p.setPen(QColor(d.colour));
    p.drawText(pixelRect(d), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, d.text);
  }
  ZB_TRACE("paint game");
}

void GameSurface::keyPressEvent(QKeyEvent* event) {
  ZB_TRACE("key" << event->key());
  if (event->key() == Qt::Key_Escape) {
    emit characterTyped(QChar(27));
    return;
  }
  // Only keys that type characters count, as on the pupil's keyboard.
  for (QChar c : event->text())
    if (c.isPrint() || c.unicode() == 8 || c.unicode() == 13) emit characterTyped(c);
}

}  // namespace zembrolle
