// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every chart of the results view draws alike, on screen and on
// paper: its title, the value grid with its labels, labels spaced along the
// bottom, and the marks of points and legends, sized from the painter's
// font.

#include <QColor>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace zembrolle {

inline const QColor ChartInkColour(20, 20, 30);
inline const QColor ChartGridColour(215, 215, 220);

// A chart's sizes, from the font it is drawn with.
struct ChartInk {
  explicit ChartInk(const QPainter& painter);
  QFontMetricsF metrics;
  double line;  // a line of text
  double thin;  // grid and axis lines
};

enum class Mark {
  Dot,      // a point of a line
  Ring,     // a point standing apart, hollow
  Cross,    // some rounds left out under a point
  Diamond,  // a single round left before its last item
};

// One routine for every mark, on a chart or in its legend; `pen` is the
// outline's width (a ring's and a cross's lines, a diamond's white edge).
void paintMark(QPainter& painter, Mark mark, const QPointF& centre, double radius, const QColor& colour,
               double pen);

// The title on the chart's first line, in bold, cut short to the width.
void paintChartTitle(QPainter& painter, const ChartInk& ink, const QRectF& area, const QString& title);

struct ChartLabel {
  double at;  // x of the label's middle, or y of a value's
  QString text;
};

// A line across `plot` at each value, its label right-aligned before
// `plot` from `labelsLeft`; the base line under the plot.
void paintValueGrid(QPainter& painter, const ChartInk& ink, const QRectF& plot, double labelsLeft,
                    const std::vector<ChartLabel>& values);

// Labels centred under their x from `top`, kept within [left, right]; one
// pushed onto its neighbour by an edge is left out.
void paintSpacedLabels(QPainter& painter, const ChartInk& ink, const std::vector<ChartLabel>& labels, double top,
                       double left, double right);

}  // namespace zembrolle
