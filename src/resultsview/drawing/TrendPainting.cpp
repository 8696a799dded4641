// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/drawing/TrendPainting.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "resultsview/LevelName.h"
#include "resultsview/drawing/ChartInk.h"

namespace zembrolle {
namespace {

// The joining line and the dots share this colour; rings and crosses take the chart's ink instead,
// as colourOf picks.
const QColor Line(25, 55, 120);
// The level strip alternates these two fills run by run, so neighbouring runs stay apart even in
// grey print.
const QColor StripFills[] = {QColor(232, 232, 236), QColor(200, 200, 208)};

QString groupingWord(TrendGrouping grouping) {
  switch (grouping) {
    case TrendGrouping::Round: return QStringLiteral("partita");
    case TrendGrouping::Day: return QStringLiteral("media del giorno");
    case TrendGrouping::Week: return QStringLiteral("media della settimana");
  }
  // Reached only for a value outside the three cases, giving no word.
  return {};
}

// Where everything of one chart lies.
struct TrendLayout {
  QRectF area;
  QRectF plot;
  QRectF strip;      // the levels, under the points
  double labelsTop;  // the dates, under the strip
  double legendTop;  // what the marks mean, under the dates
  // The width of one point's slot: the plot's width over the number of points.
  double step;       // between points
  // The centre of slot `i`: with plot left 100 and step 20, point 2 sits at 150.
  double xOf(std::size_t i) const { return plot.left() + (double(i) + 0.5) * step; }
};

// Reserves room for "Livello" on the left, 1.5 lines for the title above, and 3.9 lines below for
// the strip, the dates and the legend.
TrendLayout layoutOf(const QRectF& area, const QFontMetricsF& fm, std::size_t count) {
  const double line = fm.height();
  const double left = area.left() + fm.horizontalAdvance(QStringLiteral("Livello")) + line * 0.4;
  TrendLayout layout;
  layout.area = area;
  layout.plot = QRectF(QPointF(left, area.top() + line * 1.5), QPointF(area.right() - line * 0.5, area.bottom() - line * 3.9));
  layout.strip = QRectF(layout.plot.left(), layout.plot.bottom() + line * 0.2, layout.plot.width(), line * 1.2);
  layout.labelsTop = layout.strip.bottom() + line * 0.1;
  layout.legendTop = layout.labelsTop + line * 1.15;
  // A count of zero is taken as one so the step never divides by zero; 30 points over 600 gives a
  // step of 20.
  layout.step = layout.plot.width() / double(std::max<std::size_t>(1, count));
  return layout;
}

// How a point is marked: joined to the others, or apart when its rounds
// were all ended with Escape.
Mark markOf(const TrendPoint& point) { return point.abandonedOnly() ? Mark::Ring : Mark::Dot; }

QColor colourOf(Mark mark) { return mark == Mark::Dot ? Line : ChartInkColour; }

void paintScale(QPainter& p, const ChartInk& ink, const TrendLayout& l, const TrendScale& scale,
                TrendMeasure measure) {
  std::vector<ChartLabel> ticks;
  // The half step added to the bound keeps the top tick despite rounding in the sum: top 1 and
  // step 0.2 give six ticks, 0 to 1, each placed at its share of the plot's height up from the
  // bottom.
  for (double tick = 0; tick <= scale.top + scale.step / 2; tick += scale.step)
    ticks.push_back({l.plot.bottom() - tick / scale.top * l.plot.height(), trendValueText(tick, measure)});
  paintValueGrid(p, ink, l.plot, l.area.left(), ticks);
}

void paintLevelStrip(QPainter& p, const ChartInk& ink, const TrendLayout& l, const std::vector<TrendPoint>& points) {
  p.setPen(ChartInkColour);
  p.drawText(QRectF(l.area.left(), l.strip.top(), l.plot.left() - l.area.left() - ink.line * 0.2, l.strip.height()),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Livello"));
  int shade = 0;
  for (const LevelRun& run : levelRuns(points)) {
    // A run covers slots `first` up to but not including `end`: first 3, end 7 and step 20 give a
    // box from left+60, 80 wide.
    const QRectF box(l.plot.left() + double(run.first) * l.step, l.strip.top(), double(run.end - run.first) * l.step,
                     l.strip.height());
    p.fillRect(box, StripFills[shade]);
    shade = 1 - shade;
    // The level's name where it fits, else its number, else nothing.
    const QString full = levelShortName(run.level, QStringLiteral("-"));
    const QString brief = run.level > 0 ? QString::number(run.level) : QStringLiteral("-");
    // The name needs a little more slack than the number; if neither fits, the box stays
    // unlabelled.
    const QString text = ink.metrics.horizontalAdvance(full) < box.width() - ink.line * 0.2    ? full
                         : ink.metrics.horizontalAdvance(brief) < box.width() - ink.line * 0.1 ? brief
                                                                                               : QString();
    if (!text.isEmpty()) p.drawText(box, Qt::AlignCenter, text);
  }
}

// Dates under the strip, as many as fit without touching.
void paintDates(QPainter& p, const ChartInk& ink, const TrendLayout& l, const std::vector<TrendPoint>& points) {
  // Every label is assumed as wide as the first one. A width of 50 over a step of 20 labels every
  // third point. The caller makes sure points is not empty.
  const double labelWidth = ink.metrics.horizontalAdvance(points.front().label) + ink.line * 0.8;
  const std::size_t every = std::max<std::size_t>(1, std::size_t(std::ceil(labelWidth / l.step)));
  std::vector<ChartLabel> dates;
  for (std::size_t i = 0; i < points.size(); i += every) dates.push_back({l.xOf(i), points[i].label});
  paintSpacedLabels(p, ink, dates, l.labelsTop, l.area.left(), l.area.right());
}

// The line joins the finished rounds; the others stand apart, hollow, and
// a point with some rounds ended with Escape has a cross under it.
void paintPoints(QPainter& p, const ChartInk& ink, const TrendLayout& l, const std::vector<TrendPoint>& points,
                 TrendMeasure measure, const TrendScale& scale) {
  // Above 60 points the marks shrink so they do not overlap.
  const double radius = points.size() > 60 ? ink.line * 0.12 : ink.line * 0.22;
  const auto at = [&](std::size_t i, double value) {
    // Values above the scale's top are clamped to the plot's top edge.
    return QPointF(l.xOf(i), l.plot.bottom() - std::min(value, scale.top) / scale.top * l.plot.height());
  };
  QPainterPath path;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::optional<double> v = trendValue(points[i], measure);
    // Points with no value or only abandoned rounds are left out of the path, so the line runs
    // straight across them to the next kept point.
    if (!v || points[i].abandonedOnly()) continue;
    // The first kept point starts the path; each later one extends it.
    if (path.elementCount() > 0) path.lineTo(at(i, *v)); else path.moveTo(at(i, *v));
  }
  p.setPen(QPen(Line, ink.line / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::optional<double> v = trendValue(points[i], measure);
    if (!v) continue;
    const Mark mark = markOf(points[i]);
    // Rings are drawn slightly larger than dots. A dot that also has abandoned rounds gets a cross
    // 2.6 radii below it.
    paintMark(p, mark, at(i, *v), mark == Mark::Ring ? radius * 1.1 : radius, colourOf(mark), ink.line / 10);
    if (mark == Mark::Dot && points[i].abandoned > 0)
      paintMark(p, Mark::Cross, at(i, *v) + QPointF(0, radius * 2.6), radius, ChartInkColour, ink.line / 12);
  }
}

// What the marks mean, drawn with the same marks.
void paintLegend(QPainter& p, const ChartInk& ink, const TrendLayout& l, TrendGrouping grouping) {
  // Entries run left to right from the plot's left edge; each one moves x past its text plus a
  // gap.
  double x = l.plot.left();
  const auto entry = [&](Mark mark, const QString& text) {
    const QPointF centre(x + ink.line * 0.25, l.legendTop + ink.line / 2);
    paintMark(p, mark, centre, ink.line * (mark == Mark::Cross ? 0.21 : mark == Mark::Ring ? 0.22 : 0.2),
              colourOf(mark), mark == Mark::Cross ? ink.line / 12 : ink.line / 10);
    p.setPen(ChartInkColour);
    const QRectF box(x + ink.line * 0.65, l.legendTop, ink.metrics.horizontalAdvance(text) + 2, ink.line);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    x = box.right() + ink.line * 0.8;
  };
  entry(Mark::Dot, groupingWord(grouping));
  entry(Mark::Ring,
        grouping == TrendGrouping::Round ? QStringLiteral("partita interrotta") : QStringLiteral("solo interrotte"));
  // The cross entry appears only when points are day or week means.
  if (grouping != TrendGrouping::Round) entry(Mark::Cross, QStringLiteral("interrotte escluse"));
}

}  // namespace

void paintTrend(QPainter& p, const QRectF& area, const std::vector<TrendPoint>& points, TrendMeasure measure,
                TrendGrouping grouping) {
  // Saved and restored so the antialiasing and pens set here do not leak to the caller.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const ChartInk ink(p);
  const TrendLayout layout = layoutOf(area, ink.metrics, points.size());
  paintChartTitle(p, ink, area,
                  measure == TrendMeasure::Accuracy
                      ? QStringLiteral("Precisione: caratteri giusti al primo tasto")
                      : QStringLiteral("Velocit\u00e0: secondi per carattere (pi\u00f9 in basso \u00e8 meglio)"));
  // An empty list or an area too small for a plot shows only the message. This is also what keeps
  // paintDates from reading the first point of an empty list.
  if (points.empty() || layout.plot.width() <= 0 || layout.plot.height() <= 0) {
    p.setPen(ChartInkColour);
    p.drawText(area, Qt::AlignCenter, QStringLiteral("Nessuna partita da mostrare"));
  } else {
    const TrendScale scale = trendScale(points, measure);
    paintScale(p, ink, layout, scale, measure);
    paintLevelStrip(p, ink, layout, points);
    paintDates(p, ink, layout, points);
    paintPoints(p, ink, layout, points, measure, scale);
    paintLegend(p, ink, layout, grouping);
  }
  p.restore();
}

int trendPointAt(const QRectF& area, const QFontMetricsF& metrics, std::size_t count, double x) {
  // Rebuilds the painting's layout, so the result matches only if area, metrics and count are
  // those paintTrend drew with.
  const TrendLayout layout = layoutOf(area, metrics, count);
  const double along = (x - layout.plot.left()) / layout.step;
  // With plot left 100 and step 20, x 155 gives 2.75, so point 2; x left of the plot or past the
  // last slot gives -1, and so does any x when count is zero.
  return along >= 0 && along < double(count) ? int(along) : -1;
}

}  // namespace zembrolle
