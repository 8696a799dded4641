// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/TrendChart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "resultsview/drawing/TrendPainting.h"

namespace zembrolle {

TrendChart::TrendChart(TrendMeasure measure, QWidget* parent) : QWidget(parent), measure_(measure) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TrendChart::setPoints(std::vector<TrendPoint> points, TrendGrouping grouping) {
  points_ = std::move(points);
  grouping_ = grouping;
  // update() only schedules a repaint with the new points and grouping.
  update();
}

// The inset rectangle is shared by painting and hit-testing, so a tooltip matches the point drawn
// under the mouse.
QRectF TrendChart::chartArea() const { return QRectF(rect()).adjusted(4, 2, -4, -2); }

void TrendChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(font());
  paintTrend(p, chartArea(), points_, measure_, grouping_);
}

bool TrendChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !points_.empty()) {
    auto* help = static_cast<QHelpEvent*>(event);
    // trendPointAt maps the mouse's x to a point's index, or to a negative value when no point is
    // there.
    const int at = trendPointAt(chartArea(), QFontMetricsF(font()), points_.size(), help->pos().x());
    if (at >= 0) {
      QToolTip::showText(help->globalPos(), trendPointText(points_[std::size_t(at)], measure_), this);
    } else {
      QToolTip::hideText();
    }
    // Returning true keeps QWidget from showing its own tooltip. With no points, the event goes to
    // the base class instead.
    return true;
  }
  return QWidget::event(event);
}

}  // namespace zembrolle
