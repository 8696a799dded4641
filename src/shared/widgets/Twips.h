// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows are laid out in twips, as designed; on screen a pixel is 15 twips.

#include <QRect>
#include <QRectF>

namespace zembrolle::twips {

inline constexpr double PerPixel = 15.0;

constexpr int px(double twips) { return static_cast<int>(twips / PerPixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr QRect rect(double left, double top, double width, double height) {
  return QRect(px(left), px(top), px(width), px(height));
}
// The same, unrounded: a place in a window's inside, scaled with it as a whole.
constexpr QRectF place(double left, double top, double width, double height) {
  return QRectF(left / PerPixel, top / PerPixel, width / PerPixel, height / PerPixel);
}
constexpr QRectF place(const QRectF& twips) {
  return place(twips.x(), twips.y(), twips.width(), twips.height());
}
// Points to pixels at the same scale (a point is 20 twips).
constexpr double pointsToPixels(double points) { return points * 20.0 / PerPixel; }

}  // namespace zembrolle::twips
