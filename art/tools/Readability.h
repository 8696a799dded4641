// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Measures how well text of one colour stands out from a picture, in the
// terms of the WCAG contrast ratio (4.5 for body text, 3 for large bold
// text). Shared by the picture tests and the preview tool.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>

namespace zembrolle::art::readability {

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double luminance(QRgb c) {
  // sRGB to linear light, once for each of the 256 channel values.
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v) {
      const double s = v / 255.0;
      table[std::size_t(v)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  return 0.2126 * linear[std::size_t(qRed(c))] + 0.7152 * linear[std::size_t(qGreen(c))] +
         0.0722 * linear[std::size_t(qBlue(c))];
}

// 1 for equal luminances, up to 21 for black against white.
inline double contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

inline double meanLuminance(const QImage& image, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) sum += luminance(image.pixel(x, y));
  return sum / (double(area.width()) * area.height());
}

// A rectangle given as fractions of an image's width and height.
inline QRect fractionOf(const QSize& size, double left, double top, double right,
                        double bottom) {
  return QRect(QPoint(qRound(left * size.width()), qRound(top * size.height())),
               QPoint(qRound(right * size.width()) - 1, qRound(bottom * size.height()) - 1));
}

}  // namespace zembrolle::art::readability
