// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A layout drawn for one size, shown at another: scaled by one factor so its
// proportions stay, and centred, the leftover bands on one axis (the
// letterbox) left to whoever shows it.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace zembrolle {

struct Letterbox {
  double scale = 1.0;
  QPointF offset;  // where the layout's top-left corner lands

  // Where a rectangle of the layout lands, on whole pixels. Edges are
  // rounded, not sizes, so neighbours stay neighbours at every scale.
  QRect map(const QRectF& r) const {
    const auto x = [this](double v) { return static_cast<int>(std::lround(offset.x() + v * scale)); };
    const auto y = [this](double v) { return static_cast<int>(std::lround(offset.y() + v * scale)); };
    return QRect(QPoint(x(r.left()), y(r.top())), QPoint(x(r.right()) - 1, y(r.bottom()) - 1));
  }
  // The whole layout of size `design`.
  QRect content(QSizeF design) const { return map(QRectF(QPointF(0, 0), design)); }
};

// The layout `design` fitted whole into `available`, as large as it goes.
inline Letterbox fitLetterbox(QSizeF design, QSizeF available) {
  if (design.isEmpty() || available.isEmpty()) return {};
  const double scale = std::min(available.width() / design.width(), available.height() / design.height());
  return {scale, QPointF((available.width() - design.width() * scale) / 2,
                         (available.height() - design.height() * scale) / 2)};
}

}  // namespace zembrolle
