// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typing/KeyShape.h"

namespace zembrolle::keyboard {

namespace {
constexpr double CornerRadius = 0.1;       // in key widths
constexpr double ReturnLowerWidth = 1.25;  // the Return key in the row under its own, in key widths
}  // namespace

QRectF keyCapRect(const Key& key, const QPointF& origin, double unit) {
  return {origin.x() + (key.x + KeyGap / 2) * unit, origin.y() + (key.y + KeyGap / 2) * unit,
          (key.w - KeyGap) * unit, (1 - KeyGap) * unit};
}

QPainterPath keyShape(const Key& key, const QRectF& rect, double unit) {
  const double r = unit * CornerRadius;
  QPainterPath path;
  path.addRoundedRect(rect, r, r);
  if (key.name == u"RTRN") {
    const double lowerWidth = (ReturnLowerWidth - KeyGap) * unit;
    QPainterPath lower;
    lower.addRoundedRect(QRectF(rect.right() - lowerWidth, rect.top() + r, lowerWidth, rect.height() + unit - r), r,
                         r);
    path = path.united(lower);
  }
  return path;
}

}  // namespace zembrolle::keyboard
