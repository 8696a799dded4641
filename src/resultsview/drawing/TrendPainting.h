// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pupil's accuracy or speed over time drawn: one point per round, day or
// week, the level of each stretch in a strip under it, the rounds ended
// with Escape marked apart. Black on white with shapes, so it prints in
// grey; the same drawing goes on screen and on the family pages.

#include <QFontMetricsF>
#include <QRectF>

#include <vector>

#include "resultsview/TrendPlan.h"

class QPainter;

namespace zembrolle {

void paintTrend(QPainter& painter, const QRectF& area, const std::vector<TrendPoint>& points,
                TrendMeasure measure, TrendGrouping grouping);

// Which of `count` points lies at `x` of a chart drawn into `area` with
// these metrics; -1 for none.
int trendPointAt(const QRectF& area, const QFontMetricsF& metrics, std::size_t count, double x);

}  // namespace zembrolle
