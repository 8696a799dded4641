#pragma once
// The printed report: the class view under a title naming the period and
// the level, then the selected pupil's charts.

#include <QImage>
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
  QImage pupilCharts;
};

std::unique_ptr<QTextDocument> reportDocument(const ReportContents& contents);

}  // namespace zembrolle
