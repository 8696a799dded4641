// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/HeatScale.h"

#include <array>
#include <cmath>

namespace zembrolle {
namespace {

// Upper bounds of the first four bands.
constexpr std::array<double, HeatBandCount - 1> RateBounds{0.05, 0.15, 0.30, 0.50};
// Bounds in milliseconds, matching timeBand's argument, which seconds() shows divided by 1000.
constexpr std::array<int, HeatBandCount - 1> TimeBounds{800, 1200, 1800, 2500};

// Pale green, straw, orange, red, dark red: hue and lightness both move,
// so the order survives colour blindness and grey printing.
constexpr std::array<QRgb, HeatBandCount> Fills{0xffd8efd3, 0xffeccb66, 0xfff0a050, 0xffd2452c, 0xff7f1717};

// Out-of-range bands are pulled to the first or last, so colours, ink, patterns and texts always
// index within the arrays.
int clampBand(int band) { return band < 0 ? 0 : band >= HeatBandCount ? HeatBandCount - 1 : band; }

QString percent(double value) { return QString::number(std::lround(value * 100)); }

// One decimal with a comma, for example 800 shows as "0,8".
QString seconds(int millis) { return QString::number(millis / 1000.0, 'f', 1).replace(u'.', u','); }

}  // namespace

// The band is the number of bounds the rate reaches, and each bound belongs to the band above it.
// For example, 0.05 gives band 1, 0.29 gives band 2 and 0.5 gives band 4. NaN gives band 0.
int rateBand(double rate) {
  if (std::isnan(rate)) return 0;
  int band = 0;
  while (band < HeatBandCount - 1 && rate >= RateBounds[std::size_t(band)]) ++band;
  return band;
}

// Counted the same way as rates: 1200 gives band 2, and any time under 800, negatives included,
// gives band 0.
int timeBand(int millis) {
  int band = 0;
  while (band < HeatBandCount - 1 && millis >= TimeBounds[std::size_t(band)]) ++band;
  return band;
}

QColor bandColour(int band) { return QColor::fromRgb(Fills[std::size_t(clampBand(band))]); }

// White ink goes on the two darkest fills, bands 3 and 4, and near-black ink on the rest.
QColor bandInk(int band) { return clampBand(band) >= 3 ? QColor(Qt::white) : QColor(20, 20, 30); }

// Only bands 3 and 4 get hatching, each with a different pattern, so they stay apart without
// colour.
Qt::BrushStyle bandPattern(int band) {
  switch (clampBand(band)) {
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

QColor neutralKeyColour() { return {236, 236, 238}; }

// The texts use the same bounds as rateBand, so band 2 reads "dal 15 al 30%", with its lower bound
// included.
QString rateBandText(int band) {
  band = clampBand(band);
  if (band == 0) return QStringLiteral("meno del %1%").arg(percent(RateBounds[0]));
  if (band == HeatBandCount - 1) return QStringLiteral("%1% o pi\u00f9").arg(percent(RateBounds.back()));
  return QStringLiteral("dal %1 al %2%")
      .arg(percent(RateBounds[std::size_t(band - 1)]), percent(RateBounds[std::size_t(band)]));
}

// Band 0 reads "meno di 0,8 s" and the last band reads "2,5 s o più".
QString timeBandText(int band) {
  band = clampBand(band);
  if (band == 0) return QStringLiteral("meno di %1 s").arg(seconds(TimeBounds[0]));
  if (band == HeatBandCount - 1) return QStringLiteral("%1 s o pi\u00f9").arg(seconds(TimeBounds.back()));
  return QStringLiteral("da %1 a %2 s")
      .arg(seconds(TimeBounds[std::size_t(band - 1)]), seconds(TimeBounds[std::size_t(band)]));
}

}  // namespace zembrolle
