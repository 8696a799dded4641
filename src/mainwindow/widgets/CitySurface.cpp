// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/widgets/CitySurface.h"

#include <QPainter>

#include "art/ReadyPictures.h"
#include "art/CityPicture.h"
#include "shared/SurfaceLayout.h"
#include "shared/Trace.h"
#include "shared/widgets/Twips.h"

namespace zembrolle {

namespace {
const QRectF emblemPlace(0, 0, 1680, 1440);  // twips, inside the surface

// A place in twips on the surface as designed, in pixels at `scale`.
QRectF shown(const QRectF& twipsPlace, double scale) {
  const double k = scale / twips::PerPixel;
  return {twipsPlace.x() * k, twipsPlace.y() * k, twipsPlace.width() * k, twipsPlace.height() * k};
}
}  // namespace

double CitySurface::scale() const { return width() * twips::PerPixel / layout::SurfaceWidth; }

CitySurface::CitySurface(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OUT"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CitySurface::resizeEvent(QResizeEvent*) {
  const qreal dpr = devicePixelRatio();
  city_ = cityPicture(size() * dpr, dpr);  // the game surface shares it
  const QSizeF emblem = shown(emblemPlace, scale()).size();
  emblem_ = art::picture(art::Piece::Emblem, (emblem * dpr).toSize());
  emblem_.setDevicePixelRatio(dpr);
}

void CitySurface::paintLabel(QPainter& p, const SurfaceLabel& label) const {
  if (label.caption.isEmpty()) return;
  QFont font(label.fontFamily);
  font.setStyleHint(label.fontFamily.contains(QStringLiteral("COURIER"), Qt::CaseInsensitive)
                        ? QFont::Monospace
                        : QFont::SansSerif);
  font.setBold(true);
  // Drawn at the size it is shown at: text stays sharp at every scale.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(twips::pointsToPixels(label.pointSize) * scale()))));
  p.setFont(font);
  p.setPen(QColor(label.colour));
  const QRectF place = shown(label.place, scale());
  QString text = label.caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  p.drawText(place, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

void CitySurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (city_.isNull()) p.fillRect(rect(), Qt::black);
  p.drawImage(rect(), city_);  // opaque: it covers the whole surface
  p.drawImage(shown(emblemPlace, scale()), emblem_);
  p.setRenderHint(QPainter::TextAntialiasing);
  paintLabel(p, labels_.label2);
  // The black text first, its light copy over it: the copy reads as lit text
  // with a shadow, which stays legible over the dark city.
  paintLabel(p, labels_.label3[0]);
  paintLabel(p, labels_.label3[1]);
  ZB_TRACE("paint main");
}

}  // namespace zembrolle
