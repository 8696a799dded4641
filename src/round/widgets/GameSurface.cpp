#include "round/widgets/GameSurface.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

#include "art/ItemText.h"
#include "round/Surface.h"
#include "art/CityPicture.h"
#include "state/Trace.h"
#include "state/widgets/Twips.h"

namespace zembrolle {

namespace {
// Distinct texts a round draws: its items and the pieces of the falling
// line around them. More than this and the cache starts afresh.
constexpr qsizetype MaxLaidOutTexts = 512;
}  // namespace

GameSurface::GameSurface(Round& round, QWidget* parent) : QWidget(parent), round_(round) {
  setObjectName(QStringLiteral("OUTpct"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QFont& GameSurface::itemFont() const {
  if (fontForWidth_ == width() && fontForPoints_ == round_.fontSize()) return font_;
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setBold(true);
  // Sized so a character is fontSize / 10 horizontal units wide, as on the design surface.
  const double scale = width() / (surface::ScaleWidth * surface::TwipsPerUnitX / twips::PerPixel);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(
                                    twips::pointsToPixels(round_.fontSize()) * scale))));
  font_ = font;
  lineHeight_ = QFontMetricsF(font_).height();
  fontForWidth_ = width();
  fontForPoints_ = round_.fontSize();
  texts_.clear();
  return font_;
}

const GameSurface::LaidOutText& GameSurface::laidOut(const QString& text) const {
  const QFont& font = itemFont();
  if (const auto found = texts_.constFind(text); found != texts_.cend()) return *found;
  if (texts_.size() >= MaxLaidOutTexts) texts_.clear();
  LaidOutText laid{QStaticText(text), QFontMetricsF(font).horizontalAdvance(text)};
  laid.text.setTextFormat(Qt::PlainText);
  laid.text.setPerformanceHint(QStaticText::AggressiveCaching);
  laid.text.prepare(QTransform(), font);
  return *texts_.insert(text, laid);
}

QPointF GameSurface::pixelPlace(const TextDraw& draw) const {
  // On whole device pixels: a frame whose texts fall on the same pixels as
  // the last frame's is the same picture, and a slow item moves less than
  // a pixel in most of its frames.
  const qreal dpr = devicePixelRatioF();
  const double sx = width() / surface::ScaleWidth;
  return QPointF(std::round(draw.x * sx * dpr) / dpr, static_cast<qreal>(pixelRow(draw.y)) / dpr);
}

long GameSurface::pixelRow(double y) const {
  return std::lround(y * (height() / surface::ScaleHeight) * devicePixelRatioF());
}

QRectF GameSurface::pixelRect(const TextDraw& draw) const {
  return QRectF(pixelPlace(draw), QSizeF(laidOut(draw.text).width, lineHeight_));
}

void GameSurface::drawingChanged() {
  std::vector<PlacedText> placed;
  placed.reserve(round_.drawing().size());
  for (const TextDraw& d : round_.drawing()) placed.push_back({d.text, d.colour, pixelPlace(d)});
  if (placed == lastPlaced_) return;  // not a pixel would change
  QRegion now;
  for (const TextDraw& d : round_.drawing()) now += pixelRect(d).toAlignedRect().adjusted(-2, -2, 2, 2);
  // Painted at once rather than posted for later: a frame is drawn when
  // its time comes, and the event loop makes one trip less per frame.
  repaint(now + lastDrawn_);
  lastDrawn_ = now;
  lastPlaced_ = std::move(placed);
}

void GameSurface::resizeEvent(QResizeEvent*) {
  city_ = cityPicture(size() * devicePixelRatio(), devicePixelRatio());
  lastPlaced_.clear();  // everything is repainted at the new size
}

void GameSurface::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Only the damaged rectangles are painted; the city is opaque, so copying
  // its pieces there clears them.
  const QRegion damaged = event->region();
  const qreal dpr = city_.devicePixelRatio();
  for (const QRect& r : damaged) {
    if (city_.isNull()) p.fillRect(r, Qt::black);
    p.drawImage(QRectF(r), city_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
  }
  p.setFont(itemFont());
  for (const TextDraw& d : round_.drawing()) {
    const QRectF place = pixelRect(d);
    if (!damaged.intersects(place.toAlignedRect().adjusted(-2, -2, 2, 2))) continue;
    p.setPen(QColor(d.colour));
    art::drawItemText(p, itemFont(), place.topLeft(), d.text, QColor(d.colour));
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
