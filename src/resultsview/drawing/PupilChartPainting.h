// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The selected pupil's points and errors charts drawn, with the legend
// naming the levels: on screen, and as one picture for the printed report.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

#include "resultsview/PupilCharts.h"

class QPainter;

namespace zembrolle {

// The colour a level has in every chart.
QColor levelColour(int level);

// One chart into `area`, with as many labels as its size holds.
void paintPupilChart(QPainter& painter, const QRectF& area, const std::vector<LoggedRound>& rounds,
                     PupilMeasure measure);

// The legend as rich text: each level's colour beside its name, wrapping
// as the width needs.
QString pupilLegendHtml(const std::vector<LoggedRound>& rounds);

// Both charts, one above the other, and the legend under them, for a
// report: drawn at a page's proportions, sharp when printed.
QImage pupilChartsImage(const std::vector<LoggedRound>& rounds);

}  // namespace zembrolle
