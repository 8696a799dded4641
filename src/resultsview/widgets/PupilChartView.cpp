// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/PupilChartView.h"

#include <QPainter>

#include "resultsview/PupilCharts.h"
#include "resultsview/drawing/PupilChartPainting.h"

namespace zembrolle {

PupilChartView::PupilChartView(PupilMeasure measure, QWidget* parent) : QWidget(parent), measure_(measure) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PupilChartView::setRounds(std::vector<LoggedRound> rounds) {
  rounds_ = std::move(rounds);
  // A screen reader names the chart as its title does.
  setAccessibleName(pupilChart(rounds_, measure_, 2, 2).title);
  update();
}

void PupilChartView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(font());
  paintPupilChart(p, QRectF(rect()).adjusted(6, 4, -6, -4), rounds_, measure_);
}

}  // namespace zembrolle
