// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/widgets/HitEffects.h"

#include <QPainter>

#include <cmath>

#include "art/ItemText.h"

namespace zembrolle {

namespace {
const QRgb TypedColour = qRgb(110, 255, 110);
const QRgb WrongColour = qRgb(255, 50, 40);
// Ten sparks, spaced evenly round the burst's middle, 36 degrees apart.
constexpr int Sparks = 10;
}  // namespace

std::vector<TextDraw> HitEffects::overlay(const Round& round, qint64 ms) const {
  std::vector<TextDraw> extra;
  const RoundVariables& v = round.variables();
  // Nothing is added unless an item is falling and in play, so the shake and the typed colour
  // never outlive the item.
  if (!round.falling() || v.Cadendo == 0 || !v.InGioco) return extra;
  const QString& item = v.Elementi[static_cast<std::size_t>(v.Indice)];
  // The draw that starts at the item's own column is the item whole.
  const TextDraw* at = nullptr;
  // The last draw whose text equals the whole item wins; pieces of the falling line around it
  // never match it.
  for (const TextDraw& d : round.drawing())
    if (d.text == item) at = &d;
  if (!at) return extra;
  // One character's width in character units: a font size of 12 gives 1.2.
  const double w = round.fontSize() / 10.0;
  double shake = 0;
  if (flashing(ms)) {
    const double t = static_cast<double>(ms - *flashStart_) / FlashMillis;
    // The sine runs three full swings over the flash (t reaches 6π), and its size, 0.35 of a
    // character, shrinks to zero at the flash's end; at t = 0.25 the item sits 0.26 of a character
    // to the left.
    shake = 0.35 * w * std::sin(t * 6 * M_PI) * (1 - t);
    extra.push_back({item, at->x + shake, at->y, WrongColour});
  }
  // Characters before PosCarattere − 1 count as typed: with PosCarattere 3 the first two are
  // redrawn green, shaken with the item, and never past the item's end.
  for (int k = 0; k + 1 < v.PosCarattere && k < item.size(); ++k)
    extra.push_back({QString(item[k]), at->x + shake + k * w, at->y, TypedColour});
  return extra;
}

void HitEffects::burst(const QString& item, const QRectF& box, QColor colour, qint64 ms) {
  burst_ = Burst{item, box, colour, ms};
}

QRectF HitEffects::burstArea() const {
  if (!burst_) return {};
  const double h = burst_->box.height();
  // Grown by twice the line height on every side, the area repainted while the sparks and letters
  // fly.
  return burst_->box.adjusted(-2 * h, -2 * h, 2 * h, 2 * h);
}

void HitEffects::paintBurst(QPainter& p, const QFont& font, qint64 ms) const {
  if (!bursting(ms)) return;
  // The check above keeps t below 1, so alphas and opacity stay between 0 and 1.
  const double t = static_cast<double>(ms - burst_->start) / BurstMillis;  // 0 to 1
  const QRectF& box = burst_->box;
  const double h = box.height();
  const QPointF centre = box.center();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Sparks fly out from the item's middle and fade.
  for (int i = 0; i < Sparks; ++i) {
    // The 0.3 radian turn keeps sparks off the exact horizontal, and the 0.7 squashes their circle
    // into a flatter ellipse.
    const double a = 2 * M_PI * i / Sparks + 0.3;
    const QPointF dir(std::cos(a), std::sin(a) * 0.7);
    QColor c = i % 2 ? QColor(255, 230, 80) : QColor(255, 255, 255);
    c.setAlphaF(static_cast<float>(1 - t));
    p.setPen(QPen(c, std::max(1.5, h / 12), Qt::SolidLine, Qt::RoundCap));
    // Each spark starts 0.3 to 0.5 line heights out and ends 1.5 to 2.3 out, moving and
    // lengthening as t grows.
    p.drawLine(centre + dir * (h * (0.3 + 1.2 * t)), centre + dir * (h * (0.5 + 1.8 * t)));
  }
  // The letters pop apart, growing and fading.
  const int n = static_cast<int>(burst_->item.size());
  // Letters are spaced evenly over the box; the max keeps an empty item from dividing by zero.
  const double charWidth = box.width() / std::max(1, n);
  p.setOpacity(1 - t);
  for (int k = 0; k < n; ++k) {
    // Letters left of the middle drift left, those right of it drift right: with three letters the
    // first moves −1.2 character widths by the end, the middle one stays.
    const double spread = (k - (n - 1) / 2.0 + (n == 1 ? 0 : 0)) * charWidth * 1.2 * t;
    const QPointF origin(box.left() + k * charWidth + spread, box.top() - h * 0.6 * t);
    p.save();
    const double scale = 1 + 0.5 * t;
    const QPointF mid = origin + QPointF(charWidth / 2, h / 2);
    // Scaling between the two translations grows each letter about its own middle, not the
    // surface's corner.
    p.translate(mid);
    p.scale(scale, scale);
    p.translate(-mid);
    art::drawItemText(p, font, origin, QString(burst_->item[k]), burst_->colour);
    p.restore();
  }
  p.restore();
}

}  // namespace zembrolle
