// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/drawing/ChartInk.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace zembrolle {

// line and thin read members set before them, so the header must declare metrics, line and thin in
// that order; thin is a fourteenth of a line but never under one unit: a 28-unit line gives 2.
ChartInk::ChartInk(const QPainter& painter)
    : metrics(painter.font(), painter.device()),
      line(metrics.height()),
      thin(std::max(1.0, line / 14)) {}

void paintMark(QPainter& p, Mark mark, const QPointF& centre, double radius, const QColor& colour, double pen) {
  // Saved and restored, so the pen and brush each mark sets do not reach the caller's later
  // drawing.
  p.save();
  switch (mark) {
    case Mark::Dot:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(centre, radius, radius);
      break;
    case Mark::Ring:
      p.setPen(QPen(colour, pen));
      // Filled white, so whatever was drawn under the ring does not show through it.
      p.setBrush(Qt::white);
      p.drawEllipse(centre, radius, radius);
      break;
    case Mark::Cross: {
      // Each arm ends at 0.8 radius on both axes, about 1.13 radii from the centre.
      const double s = radius * 0.8;
      p.setPen(QPen(colour, pen));
      p.drawLine(centre + QPointF(-s, -s), centre + QPointF(s, s));
      p.drawLine(centre + QPointF(-s, s), centre + QPointF(s, -s));
      break;
    }
    case Mark::Diamond:
      // A white outline around the filled diamond.
      p.setPen(QPen(Qt::white, pen));
      p.setBrush(colour);
      p.drawPolygon(QPolygonF({centre + QPointF(0, -radius), centre + QPointF(radius, 0),
                               centre + QPointF(0, radius), centre + QPointF(-radius, 0)}));
      break;
  }
  p.restore();
}

void paintChartTitle(QPainter& p, const ChartInk& ink, const QRectF& area, const QString& title) {
  p.save();
  QFont bold = p.font();
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(ChartInkColour);
  const QFontMetricsF boldMetrics(bold, p.device());
  // The title sits in a band 1.3 lines high at the area's top, cut with an ellipsis at the area's
  // width.
  p.drawText(QRectF(area.left(), area.top(), area.width(), ink.line * 1.3), Qt::AlignLeft | Qt::AlignVCenter,
             boldMetrics.elidedText(title, Qt::ElideRight, area.width()));
  p.restore();
}

void paintValueGrid(QPainter& p, const ChartInk& ink, const QRectF& plot, double labelsLeft,
                    const std::vector<ChartLabel>& values) {
  for (const ChartLabel& value : values) {
    // The pen is set again on every pass because drawing the label changes it.
    p.setPen(QPen(ChartGridColour, ink.thin));
    p.drawLine(QPointF(plot.left(), value.at), QPointF(plot.right(), value.at));
    p.setPen(ChartInkColour);
    // One line high and centred on its grid line, the label ends 0.2 line short of the plot,
    // aligned right.
    p.drawText(QRectF(labelsLeft, value.at - ink.line / 2, plot.left() - labelsLeft - ink.line * 0.2, ink.line),
               Qt::AlignRight | Qt::AlignVCenter, value.text);
  }
  p.setPen(QPen(ChartInkColour, ink.thin));
  // The bottom axis is drawn last, over any grid line at the bottom.
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void paintSpacedLabels(QPainter& p, const ChartInk& ink, const std::vector<ChartLabel>& labels, double top,
                       double left, double right) {
  p.setPen(ChartInkColour);
  double free = left;  // where the next label may start
  for (const ChartLabel& label : labels) {
    const double width = ink.metrics.horizontalAdvance(label.text) + ink.line * 0.8;
    // std::max keeps clamp's bounds in order when a label is wider than the span, so it then
    // starts at left.
    const double x = std::clamp(label.at - width / 2, left, std::max(left, right - width));
    // A label that would overlap the last one drawn is skipped: at 10 and 20, each 15 wide, with
    // left 0, the first starts at 2.5 and reaches 17.5, so the second, starting at 12.5, is left
    // out.
    if (x < free) continue;
    free = x + width;
    p.drawText(QRectF(x, top, width, ink.line), Qt::AlignCenter, label.text);
  }
}

}  // namespace zembrolle
