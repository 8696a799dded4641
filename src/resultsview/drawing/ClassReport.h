// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class report built from the figures, with no window: the class
// table as the teacher sorted it, under a title naming the period and its
// days, then one pupil's charts; printed or written as a PDF file.

#include <QDateTime>
#include <QString>
#include <QTextStream>

#include <vector>

#include "resultsview/ClassFigures.h"
#include "resultsview/drawing/ReportDocument.h"

class QPagedPaintDevice;

namespace zembrolle {

// What the class view shows: its period, the filter of its rows and the
// search as the teacher typed it.
struct ReportView {
  Period period = Period::All;
  RoundFilter filter;
  QString search;
};

// `rows` in the table's order; `pupil` (an index into the book's pupils,
// -1 for none) gets the charts' page.
ReportContents classReport(const ResultsBook& book, const std::vector<PupilFigures>& rows, const ReportView& view,
                           int pupil, const QDateTime& now);

// The report on `device`'s pages, within margins of 15 mm.
void printReport(QPagedPaintDevice& device, const ReportContents& contents);
// The report as an A4 PDF file, replaced whole or not at all; false with
// the reason in `error` when it cannot be written.
bool writeReportPdf(const QString& path, const ReportContents& contents, QString* error = nullptr);

// "--pdf FILE [FOLDER or CSV...]": the report of every round, the charts
// of the first pupil of the table. Returns the exit code, as
// exportSummary does.
int exportReport(const QString& outFile, const QStringList& inputs, QTextStream& errors);

}  // namespace zembrolle
