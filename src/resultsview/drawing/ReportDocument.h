// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The printed report: the class view under a title naming the period and
// the level, then the selected pupil's charts.

#include <QImage>
#include <QPagedPaintDevice>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <vector>

#include "resultsview/ClassFigures.h"

namespace zembrolle {

struct ReportContents {
  QString title;     // "Risultati della classe: Questa settimana, dal ... al ..."
  QString subtitle;  // the level and the search, when chosen
  std::vector<PupilFigures> rows;
  QString pupilName;  // empty: no pupil section
  QString pupilTitle;  // "Rossi Mario: 12 partite"
  QImage pupilCharts;
};

// Laid out for `printer`'s pages when one is given: its resolution, its
// page less its margins, the charts across the text's width.
std::unique_ptr<QTextDocument> reportDocument(const ReportContents& contents,
                                              QPagedPaintDevice* printer = nullptr);

}  // namespace zembrolle
