#pragma once
// Measures how well text of one colour stands out from a picture, in the
// terms of the WCAG contrast ratio (4.5 for body text, 3 for large bold
// text). Shared by the picture tests and the preview tool.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cmath>

namespace zembrolle::art::readability {

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double luminance(QRgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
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
