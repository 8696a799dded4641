// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/drawing/ClassReport.h"

#include <QDir>
#include <QPdfWriter>
#include <QStringList>

#include "resultsview/LevelName.h"
#include "resultsview/LogsOnce.h"
#include "resultsview/PupilCharts.h"
#include "resultsview/drawing/PdfFile.h"
#include "resultsview/drawing/PupilChartPainting.h"

namespace zembrolle {
namespace {

// A PDF printer's resolution.
constexpr int PdfResolution = 1200;

// Joins the notes with a middle dot. The level appears only when the filter names one above 0, and
// the search only when it is non-empty. The count of rows and the print time always appear, so a
// view with no level and no search yields just "N alunni; stampato il …".
QString reportSubtitle(const ReportView& view, std::size_t rows, const QDateTime& now) {
  QStringList notes;
  if (view.filter.level > 0) notes << QStringLiteral("Livello: %1").arg(levelShortName(view.filter.level));
  if (!view.search.isEmpty()) notes << QStringLiteral("Nomi con: %1").arg(view.search);
  notes << QStringLiteral("%1 alunni; stampato il %2")
               .arg(rows)
               .arg(now.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
  return notes.join(QStringLiteral(" \u00b7 "));
}

}  // namespace

ReportContents classReport(const ResultsBook& book, const std::vector<PupilFigures>& rows, const ReportView& view,
                           int pupil, const QDateTime& now) {
  ReportContents contents;
  contents.rows = rows;
  QDate first;
  QDate last;
  // Finds the span of days over all rows: each bound starts as an invalid QDate, so the first row
  // sets both. With no rows, both stay invalid when they reach periodTitle.
  for (const PupilFigures& row : rows) {
    if (!first.isValid() || row.earliest.date() < first) first = row.earliest.date();
    if (!last.isValid() || row.latest.date() > last) last = row.latest.date();
  }
  contents.title =
      QStringLiteral("Risultati della classe: %1").arg(periodTitle(view.period, now.date(), first, last));
  contents.subtitle = reportSubtitle(view, rows.size(), now);
  // The charts' part is filled only for a non-negative pupil. The index goes straight into
  // book.pupils(), so the caller passes an index of that list or -1.
  if (pupil >= 0) {
    const std::vector<LoggedRound> rounds = shownRounds(book, pupil, view.filter);
    contents.pupilName = book.pupils()[std::size_t(pupil)].name;
    contents.pupilTitle = pupilRoundsTitle(contents.pupilName, rounds.size());
    contents.pupilCharts = pupilChartsImage(rounds);
  }
  return contents;
}

void printReport(QPagedPaintDevice& device, const ReportContents& contents) {
  // Margins go on the device before reportDocument is built for it, so the document's pages take
  // them.
  device.setPageMargins(PageMarginsMm, QPageLayout::Millimeter);
  reportDocument(contents, &device)->print(&device);
}

bool writeReportPdf(const QString& path, const ReportContents& contents, QString* error) {
  // The painting itself reports no problem. Only opening or committing the file can fail, and
  // writePdfFile reports that.
  const auto paint = [&](QPdfWriter& writer) {
    printReport(writer, contents);
    return QString();
  };
  return writePdfFile(path, contents.title, PdfResolution, paint, error);
}

int exportReport(const QString& outFile, const QStringList& inputs, QTextStream& errors) {
  const LogsRead logs = readLogsOnce(inputs);
  // Exit code 1 when anyLogRead finds nothing read; nothing is written then.
  if (!anyLogRead(logs, errors)) return 1;
  ReportView view;
  // The default view: the ReportView's Period::All, its filter computed for today's date.
  view.filter = periodFilter(view.period, QDate::currentDate());
  const std::vector<PupilFigures> rows = classFigures(logs.book, view.filter);
  const ReportContents contents =
      classReport(logs.book, rows, view, rows.empty() ? -1 : rows.front().pupil, QDateTime::currentDateTime());
  QString error;
  if (!writeReportPdf(outFile, contents, &error)) {
    errors << "Non posso scrivere " << QDir::toNativeSeparators(outFile) << ": " << error << Qt::endl;
    return 1;
  }
  // Even on success, the count of unreadable lines goes to the error stream.
  errors << "Righe non lette: " << logs.unreadableLines << Qt::endl;
  return 0;
}

}  // namespace zembrolle
