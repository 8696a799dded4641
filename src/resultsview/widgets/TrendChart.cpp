// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/TrendChart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>

#include "resultsview/LevelName.h"
#include "resultsview/KeyDetailsText.h"

namespace zembrolle {
namespace {

const QColor Line(25, 55, 120);
const QColor Grid(215, 215, 220);
const QColor Ink(20, 20, 30);
const QColor StripFills[] = {QColor(232, 232, 236), QColor(200, 200, 208)};

std::optional<double> valueOf(const TrendPoint& point, TrendMeasure measure) {
  if (measure == TrendMeasure::Accuracy) return point.accuracy;
  if (point.meanMillis) return *point.meanMillis / 1000.0;
  return std::nullopt;
}

QString valueText(double value, TrendMeasure measure) {
  if (measure == TrendMeasure::Accuracy) return QStringLiteral("%1%").arg(std::lround(value * 100));
  return QString::number(value, 'f', 1).replace(u'.', u',') + QStringLiteral(" s");
}

QString groupingWord(TrendGrouping grouping) {
  switch (grouping) {
    case TrendGrouping::Round: return QStringLiteral("partita");
    case TrendGrouping::Day: return QStringLiteral("media del giorno");
    case TrendGrouping::Week: return QStringLiteral("media della settimana");
  }
  return {};
}

struct Geometry {
  QRectF plot;
  double step;  // between points
  double xOf(std::size_t i) const { return plot.left() + (double(i) + 0.5) * step; }
};

Geometry geometryOf(const QRectF& area, const QFontMetricsF& fm, std::size_t count) {
  const double line = fm.height();
  const double left = area.left() + fm.horizontalAdvance(QStringLiteral("Livello")) + line * 0.4;
  const QRectF plot(QPointF(left, area.top() + line * 1.5),
                    QPointF(area.right() - line * 0.5, area.bottom() - line * 3.9));
  return {plot, plot.width() / double(std::max<std::size_t>(1, count))};
}

}  // namespace

QString trendPointText(const TrendPoint& point, TrendMeasure measure) {
  QStringList parts;
  const std::optional<double> value = valueOf(point, measure);
  parts << QStringLiteral("%1: %2").arg(point.label, value ? valueText(*value, measure) : QStringLiteral("-"));
  if (point.finished > 0)
    parts << (point.finished == 1 ? QStringLiteral("1 partita") : QStringLiteral("%1 partite").arg(point.finished));
  if (point.abandoned > 0)
    parts << (point.abandoned == 1 ? QStringLiteral("1 interrotta")
                                   : QStringLiteral("%1 interrotte").arg(point.abandoned));
  if (point.level > 0) parts << levelShortName(point.level);
  return parts.join(QStringLiteral(", "));
}

void paintTrend(QPainter& p, const QRectF& area, const std::vector<TrendPoint>& points, TrendMeasure measure,
                TrendGrouping grouping) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF fm(p.font(), p.device());
  const double line = fm.height();
  const double thin = std::max(1.0, line / 14);
  const Geometry g = geometryOf(area, fm, points.size());
  const QRectF& plot = g.plot;

  QFont bold = p.font();
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(Ink);
  const QString title = measure == TrendMeasure::Accuracy
                            ? QStringLiteral("Precisione: caratteri giusti al primo tasto")
                            : QStringLiteral("Velocit\u00e0: secondi per carattere (pi\u00f9 in basso \u00e8 meglio)");
  p.drawText(QRectF(area.left(), area.top(), area.width(), line * 1.3), Qt::AlignLeft | Qt::AlignVCenter,
             fm.elidedText(title, Qt::ElideRight, area.width()));
  QFont normal = bold;
  normal.setBold(false);
  p.setFont(normal);
  if (points.empty() || plot.width() <= 0 || plot.height() <= 0) {
    p.drawText(area, Qt::AlignCenter, QStringLiteral("Nessuna partita da mostrare"));
    p.restore();
    return;
  }

  // The vertical scale: a share from 0 to 100%, or seconds from 0.
  double top = 1.0;
  double step = 0.25;
  if (measure == TrendMeasure::Speed) {
    double highest = 0;
    for (const TrendPoint& point : points)
      if (const auto v = valueOf(point, measure)) highest = std::max(highest, *v);
    step = niceStep(highest * 1.05 / 4);  // about four ticks
    top = std::max(step, std::ceil(highest * 1.05 / step) * step);
  }
  const auto yOf = [&](double v) { return plot.bottom() - v / top * plot.height(); };
  for (double tick = 0; tick <= top + step / 2; tick += step) {
    const double y = yOf(tick);
    p.setPen(QPen(Grid, thin));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(Ink);
    p.drawText(QRectF(area.left(), y - line / 2, plot.left() - area.left() - line * 0.2, line),
               Qt::AlignRight | Qt::AlignVCenter, valueText(tick, measure));
  }
  p.setPen(QPen(Ink, thin));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());

  // The levels, run by run, in a strip under the points.
  const QRectF strip(plot.left(), plot.bottom() + line * 0.2, plot.width(), line * 1.2);
  p.drawText(QRectF(area.left(), strip.top(), plot.left() - area.left() - line * 0.2, strip.height()),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Livello"));
  int shade = 0;
  for (std::size_t i = 0; i < points.size();) {
    std::size_t end = i + 1;
    while (end < points.size() && points[end].level == points[i].level) ++end;
    const QRectF run(plot.left() + double(i) * g.step, strip.top(), double(end - i) * g.step, strip.height());
    p.fillRect(run, StripFills[shade]);
    shade = 1 - shade;
    const QString full = levelShortName(points[i].level, QStringLiteral("-"));
    const QString brief = points[i].level > 0 ? QString::number(points[i].level) : QStringLiteral("-");
    const QString text = fm.horizontalAdvance(full) < run.width() - line * 0.2   ? full
                         : fm.horizontalAdvance(brief) < run.width() - line * 0.1 ? brief
                                                                                  : QString();
    p.setPen(Ink);
    if (!text.isEmpty()) p.drawText(run, Qt::AlignCenter, text);
    i = end;
  }

  // Dates under the strip, as many as fit without touching.
  const double labelWidth = fm.horizontalAdvance(points.front().label) + line * 0.8;
  const std::size_t every = std::max<std::size_t>(1, std::size_t(std::ceil(labelWidth / g.step)));
  const double labelsTop = strip.bottom() + line * 0.1;
  double free = area.left();  // where the next date may start
  for (std::size_t i = 0; i < points.size(); i += every) {
    // Kept within the chart at both ends; one pushed onto its neighbour by
    // the chart's edge is left out.
    const double x = std::clamp(g.xOf(i) - labelWidth / 2, area.left(), area.right() - labelWidth);
    if (x < free) continue;
    free = x + labelWidth;
    const QRectF box(x, labelsTop, labelWidth, line);
    p.drawText(box, Qt::AlignCenter, points[i].label);
  }

  // The line joins the finished rounds; the others stand apart, hollow.
  const double radius = points.size() > 60 ? line * 0.12 : line * 0.22;
  QPainterPath path;
  bool started = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::optional<double> v = valueOf(points[i], measure);
    if (!v || points[i].abandonedOnly()) continue;
    const QPointF at(g.xOf(i), yOf(std::min(*v, top)));
    if (started) path.lineTo(at); else path.moveTo(at);
    started = true;
  }
  p.setPen(QPen(Line, line / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::optional<double> v = valueOf(points[i], measure);
    if (!v) continue;
    const QPointF at(g.xOf(i), yOf(std::min(*v, top)));
    if (points[i].abandonedOnly()) {
      p.setPen(QPen(Ink, line / 10));
      p.setBrush(Qt::white);
      p.drawEllipse(at, radius * 1.1, radius * 1.1);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(Line);
      p.drawEllipse(at, radius, radius);
      if (points[i].abandoned > 0) {
        // Some of its rounds were ended with Escape: a cross under it.
        const QPointF c(at.x(), at.y() + radius * 2.6);
        const double s = radius * 0.8;
        p.setPen(QPen(Ink, line / 12));
        p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
        p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
      }
    }
  }

  // What the marks mean.
  const double legendY = labelsTop + line * 1.15;
  double x = plot.left();
  const auto mark = [&](int kind, const QString& text) {
    const QPointF c(x + line * 0.25, legendY + line / 2);
    if (kind == 0) {
      p.setPen(Qt::NoPen);
      p.setBrush(Line);
      p.drawEllipse(c, line * 0.2, line * 0.2);
    } else if (kind == 1) {
      p.setPen(QPen(Ink, line / 10));
      p.setBrush(Qt::white);
      p.drawEllipse(c, line * 0.22, line * 0.22);
    } else {
      const double s = line * 0.17;
      p.setPen(QPen(Ink, line / 12));
      p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
      p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
    }
    p.setPen(Ink);
    const QRectF box(x + line * 0.65, legendY, fm.horizontalAdvance(text) + 2, line);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    x = box.right() + line * 0.8;
  };
  mark(0, groupingWord(grouping));
  mark(1, grouping == TrendGrouping::Round ? QStringLiteral("partita interrotta") : QStringLiteral("solo interrotte"));
  if (grouping != TrendGrouping::Round) mark(2, QStringLiteral("interrotte escluse"));
  p.restore();
}

TrendChart::TrendChart(TrendMeasure measure, QWidget* parent) : QWidget(parent), measure_(measure) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TrendChart::setPoints(std::vector<TrendPoint> points, TrendGrouping grouping) {
  points_ = std::move(points);
  grouping_ = grouping;
  update();
}

void TrendChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(font());
  paintTrend(p, QRectF(rect()).adjusted(4, 2, -4, -2), points_, measure_, grouping_);
}

bool TrendChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !points_.empty()) {
    auto* help = static_cast<QHelpEvent*>(event);
    const Geometry g = geometryOf(QRectF(rect()).adjusted(4, 2, -4, -2), QFontMetricsF(font()), points_.size());
    const double along = (help->pos().x() - g.plot.left()) / g.step;
    if (along >= 0 && along < double(points_.size())) {
      QToolTip::showText(help->globalPos(), trendPointText(points_[std::size_t(along)], measure_), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace zembrolle
