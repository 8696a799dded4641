// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colours of the teacher's keyboard: one scale in five bands from calm
// to alarming, for a key's error rate and for its mean time. Every band is
// darker than the one before, so a black-and-white print still orders the
// keys; the two worst bands are hatched as well, and the figure is printed
// on the key.

#include <QColor>
#include <QString>

namespace zembrolle {

inline constexpr int HeatBandCount = 5;

// The band of an error rate ((errors + missed) / expected): below 5 %,
// below 15 %, below 30 %, below 50 %, and the rest. A rate that is not a
// number, or below zero, is calm; above one (more wrong keys than times
// expected) is alarming.
int rateBand(double rate);
// The band of a mean time to the correct key: below 0.8 s, 1.2 s, 1.8 s,
// 2.5 s, and the rest.
int timeBand(int millis);

// The fill of a band, from pale green to dark red.
QColor bandColour(int band);
// The ink that reads on a band's fill.
QColor bandInk(int band);
// The hatching over a band's fill; Qt::NoBrush for the calm ones.
Qt::BrushStyle bandPattern(int band);
// A key that was never expected: neither calm nor alarming.
QColor neutralKeyColour();

// How a legend names a band: "meno del 5%", "dal 5 al 15%", ...
QString rateBandText(int band);
QString timeBandText(int band);

// The colour of a rate: the fill of its band.
inline QColor rateColour(double rate) { return bandColour(rateBand(rate)); }

}  // namespace zembrolle
