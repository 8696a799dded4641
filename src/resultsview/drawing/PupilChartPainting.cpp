// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/drawing/PupilChartPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "resultsview/LevelName.h"
#include "resultsview/drawing/ChartInk.h"

namespace zembrolle {
namespace {

const QColor AbandonedColour(110, 110, 110);

// Where one chart's parts lie.
struct PupilLayout {
  QRectF plot;
  double labelsLeft;  // the value labels, right of the axis's title
  QPointF at(const PupilChart& chart, const ChartPoint& point) const {
    return {plot.left() + chart.time.along(point.at) * plot.width(),
            plot.bottom() - chart.values.along(point.value) * plot.height()};
  }
};

QString valueText(double value) { return QString::number(std::lround(value)); }

// The plan for a chart of that size: as many value labels as its height
// holds, as many dates as its width holds, each without eliding one.
PupilChart planFor(const std::vector<LoggedRound>& rounds, PupilMeasure measure, const QRectF& area,
                   const ChartInk& ink) {
  const double plotHeight = area.height() - ink.line * 3.1;
  const double plotWidth = area.width() - ink.line * 2.2 - ink.metrics.horizontalAdvance(QStringLiteral("0000"));
  const double date = ink.metrics.horizontalAdvance(QStringLiteral("00/00/00")) + 24;
  const int valueTicks = std::clamp(int(plotHeight / (ink.line * 1.8)) + 1, 2, 6);
  const int timeTicks = std::clamp(int(plotWidth / date), 2, 7);
  return pupilChart(rounds, measure, timeTicks, valueTicks);
}

PupilLayout layoutOf(const PupilChart& chart, const QRectF& area, const ChartInk& ink) {
  double labels = 0;
  for (int i = 0; i < chart.values.tickCount(); ++i)
    labels = std::max(labels, ink.metrics.horizontalAdvance(valueText(chart.values.from + i * chart.values.step)));
  const double labelsLeft = area.left() + ink.line * 1.3;
  return {QRectF(QPointF(labelsLeft + labels + ink.line * 0.4, area.top() + ink.line * 1.7),
                 QPointF(area.right() - ink.line * 0.6, area.bottom() - ink.line * 1.4)),
          labelsLeft};
}

// The values across, their name along the left edge; the time ticks down,
// their dates under the plot.
void paintAxes(QPainter& p, const ChartInk& ink, const PupilChart& chart, const PupilLayout& l, const QRectF& area) {
  std::vector<ChartLabel> values;
  for (int i = 0; i < chart.values.tickCount(); ++i) {
    const double value = chart.values.from + i * chart.values.step;
    values.push_back({l.plot.bottom() - chart.values.along(value) * l.plot.height(), valueText(value)});
  }
  paintValueGrid(p, ink, l.plot, l.labelsLeft, values);
  std::vector<ChartLabel> dates;
  const QStringList texts = chart.time.labels();
  for (int i = 0; i < texts.size(); ++i) {
    const double x = l.plot.left() + l.plot.width() * i / std::max(1, chart.time.tickCount - 1);
    p.setPen(QPen(ChartGridColour, ink.thin));
    p.drawLine(QPointF(x, l.plot.top()), QPointF(x, l.plot.bottom()));
    dates.push_back({x, texts[i]});
  }
  paintSpacedLabels(p, ink, dates, l.plot.bottom() + ink.line * 0.2, area.left(), area.right());
  p.setPen(QPen(ChartInkColour, ink.thin));
  p.drawLine(l.plot.bottomLeft(), l.plot.topLeft());
  p.save();
  p.translate(area.left(), l.plot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-l.plot.height() / 2, 0, l.plot.height(), ink.line), Qt::AlignCenter, chart.axisTitle);
  p.restore();
}

// One line per level through its points in time order, dotted while the
// dots can be told apart; abandoned rounds as grey diamonds off the lines.
void paintLines(QPainter& p, const ChartInk& ink, const PupilChart& chart, const PupilLayout& l) {
  const double width = std::max(2.0, ink.line / 8);
  for (const LevelLine& line : chart.lines) {
    QPainterPath path;
    for (const ChartPoint& point : line.points) {
      if (path.elementCount() > 0) path.lineTo(l.at(chart, point)); else path.moveTo(l.at(chart, point));
    }
    p.setPen(QPen(levelColour(line.level), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (!line.dotted()) continue;
    for (const ChartPoint& point : line.points)
      paintMark(p, Mark::Dot, l.at(chart, point), width * 1.5, levelColour(line.level), 0);
  }
  for (const ChartPoint& point : chart.abandoned)
    paintMark(p, Mark::Diamond, l.at(chart, point), ink.line * 0.32, AbandonedColour, ink.thin);
}

}  // namespace

QColor levelColour(int level) {
  if (level <= 0) return QColor(Qt::darkGray);
  // Neighbouring levels far apart on the colour wheel, darker every third.
  return QColor::fromHsv((level - 1) * 137 % 360, 210, level % 3 == 0 ? 150 : 215);
}

void paintPupilChart(QPainter& p, const QRectF& area, const std::vector<LoggedRound>& rounds,
                     PupilMeasure measure) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const ChartInk ink(p);
  const PupilChart chart = planFor(rounds, measure, area, ink);
  paintChartTitle(p, ink, area, chart.title);
  const PupilLayout layout = layoutOf(chart, area, ink);
  if (!chart.empty() && layout.plot.width() > 0 && layout.plot.height() > 0) {
    paintAxes(p, ink, chart, layout, area);
    paintLines(p, ink, chart, layout);
  }
  p.restore();
}

QString pupilLegendHtml(const std::vector<LoggedRound>& rounds) {
  QStringList entries;
  for (const LegendEntry& entry : pupilLegend(rounds)) {
    switch (entry.kind) {
      case LegendEntry::Level:
        entries << QStringLiteral("<span style='color:%1'>&#9632;</span>&nbsp;%2")
                       .arg(levelColour(entry.level).name(), levelShortName(entry.level, QStringLiteral("Altro")));
        break;
      case LegendEntry::Abandoned:
        entries << QStringLiteral("<span style='color:%1'>&#9670;</span>&nbsp;partita&nbsp;interrotta")
                       .arg(AbandonedColour.name());
        break;
      case LegendEntry::LeftOut:
        entries << QStringLiteral("<i>%1&nbsp;partite&nbsp;interrotte&nbsp;non&nbsp;contate</i>").arg(entry.count);
        break;
    }
  }
  return entries.join(QStringLiteral(" &nbsp; "));
}

QImage pupilChartsImage(const std::vector<LoggedRound>& rounds) {
  // Laid out at a page's proportions and drawn at 2.5 times the size, so the
  // printed lines and labels stay sharp; the legend below both charts.
  const QSizeF chartSize(700, 300);
  constexpr qreal Scale = 2.5;
  QTextDocument legend;
  legend.setHtml(pupilLegendHtml(rounds));
  legend.setTextWidth(chartSize.width() - 16);
  const qreal legendHeight = legend.size().height() + 8;
  QImage image(QSize(int(chartSize.width() * Scale), int((2 * chartSize.height() + legendHeight) * Scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(Scale, Scale);
  const QRectF first(QPointF(4, 4), chartSize - QSizeF(8, 8));
  paintPupilChart(painter, first, rounds, PupilMeasure::Points);
  paintPupilChart(painter, first.translated(0, chartSize.height()), rounds, PupilMeasure::Errors);
  painter.translate(8, 2 * chartSize.height());
  legend.drawContents(&painter);
  return image;
}

}  // namespace zembrolle
