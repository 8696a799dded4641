// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/widgets/GameSurface.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

#include "art/ItemText.h"
#include "round/Surface.h"
#include "art/CityPicture.h"
#include "shared/Trace.h"
#include "shared/widgets/Twips.h"

namespace zembrolle {

namespace {
// Distinct texts a round draws: its items and the pieces of the falling
// line around them. More than this and the cache starts afresh.
constexpr qsizetype MaxLaidOutTexts = 512;
// Outlined texts kept as images: a round's items in their colours fit, and
// at full screen they stay a few megabytes.
constexpr qsizetype MaxSprites = 64;
}  // namespace

GameSurface::GameSurface(Round& round, QWidget* parent) : QWidget(parent), round_(round) {
  setObjectName(QStringLiteral("OUTpct"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  effectClock_.start();
  effectTimer_.setInterval(16);
  connect(&effectTimer_, &QTimer::timeout, this, &GameSurface::effectFrame);
}

std::vector<TextDraw> GameSurface::shownDraws() const {
  std::vector<TextDraw> draws = round_.drawing();
  const std::vector<TextDraw> extra = effects_.overlay(round_, effectClock_.elapsed());
  draws.insert(draws.end(), extra.begin(), extra.end());
  return draws;
}

void GameSurface::wrongKey() {
  effects_.wrongKey(effectClock_.elapsed());
  effectTimer_.start();
}

void GameSurface::itemCompleted(QRgb colour) {
  const RoundVariables& v = round_.variables();
  const QString& item = v.Elementi[static_cast<std::size_t>(v.Indice)];
  for (const TextDraw& d : round_.drawing()) {
    if (d.text != item) continue;
    effects_.burst(item, pixelRect(d), QColor(colour), effectClock_.elapsed());
    effectTimer_.start();
    return;
  }
}

void GameSurface::effectFrame() {
  const qint64 ms = effectClock_.elapsed();
  const bool running = effects_.flashing(ms) || effects_.bursting(ms);
  drawingChanged();
  const QRectF area = effects_.burstArea();
  if (!area.isEmpty() || !lastBurst_.isEmpty()) repaint((area | lastBurst_).toAlignedRect());
  lastBurst_ = effects_.bursting(ms) ? area : QRectF();
  if (!running) effectTimer_.stop();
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
  widths_.clear();
  sprites_.clear();
  return font_;
}

qreal GameSurface::textWidth(const QString& text) const {
  const QFont& font = itemFont();
  if (const auto found = widths_.constFind(text); found != widths_.cend()) return *found;
  if (widths_.size() >= MaxLaidOutTexts) widths_.clear();
  return *widths_.insert(text, QFontMetricsF(font).horizontalAdvance(text));
}

const QImage& GameSurface::sprite(const QString& text, QRgb colour) const {
  const QFont& font = itemFont();
  const QPair<QString, QRgb> key(text, colour);
  // Made again for another pixel density: the window may have moved screens.
  if (const auto found = sprites_.constFind(key);
      found != sprites_.cend() && found->devicePixelRatio() == devicePixelRatioF()) {
    return *found;
  }
  if (sprites_.size() >= MaxSprites) sprites_.clear();
  return *sprites_.insert(key, art::itemTextSprite(font, text, QColor(colour), devicePixelRatioF()));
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
  return QRectF(pixelPlace(draw), QSizeF(textWidth(draw.text), lineHeight_));
}

void GameSurface::drawingChanged() {
  const std::vector<TextDraw> draws = shownDraws();
  std::vector<PlacedText> placed;
  placed.reserve(draws.size());
  for (const TextDraw& d : draws) placed.push_back({d.text, d.colour, pixelPlace(d)});
  if (placed == lastPlaced_) return;  // not a pixel would change
  QRegion now;
  for (const TextDraw& d : draws) now += pixelRect(d).toAlignedRect().adjusted(-2, -2, 2, 2);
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
  for (const TextDraw& d : shownDraws()) {
    const QRectF place = pixelRect(d);
    if (!damaged.intersects(place.toAlignedRect().adjusted(-2, -2, 2, 2))) continue;
    const QImage& image = sprite(d.text, d.colour);
    p.drawImage(place.topLeft() - art::itemSpriteInset(image.devicePixelRatio()), image);
  }
  const qint64 ms = effectClock_.elapsed();
  if (effects_.bursting(ms) && damaged.intersects(effects_.burstArea().toAlignedRect()))
    effects_.paintBurst(p, itemFont(), ms);
  ZB_TRACE("paint game");
}

void GameSurface::keyPressEvent(QKeyEvent* event) {
  ZB_TRACE("key" << event->key());
  if (event->key() == Qt::Key_Escape) {
    emit characterTyped(QChar(Round::Escape));
    return;
  }
  // Only keys that type characters count, as on the pupil's keyboard.
  for (QChar c : event->text())
    if (c.isPrint() || c.unicode() == 8 || c.unicode() == 13) emit characterTyped(c);
}

}  // namespace zembrolle
