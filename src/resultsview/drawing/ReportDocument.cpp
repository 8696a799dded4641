// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/drawing/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "resultsview/LevelName.h"

namespace zembrolle {
namespace {

// The charts' width, in the document's units, when no page is known.
constexpr int ChartsWidth = 660;

// Pictures in a text are sized in screen pixels and scaled by the printer's
// resolution over the screen's, as Qt finds the screen's.
qreal screenDpi() {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return qRound(screen->logicalDotsPerInchX());
  return 100;
}

}  // namespace

std::unique_ptr<QTextDocument> reportDocument(const ReportContents& contents,
                                              QPagedPaintDevice* printer) {
  auto document = std::make_unique<QTextDocument>();
  int chartsWidth = ChartsWidth;
  if (printer) {
    // Laid out in the printer's own units, so the page is the printer's page
    // less its margins (printing an unpaginated text adds 2 cm more).
    document->documentLayout()->setPaintDevice(printer);
    const QRectF page = printer->pageLayout().paintRectPixels(printer->logicalDpiX());
    document->setPageSize(page.size());
    document->setDocumentMargin(0);
    chartsWidth = int(page.width() * screenDpi() / printer->logicalDpiX());
  }
  QFont font = document->defaultFont();
  font.setPointSizeF(9.5);
  document->setDefaultFont(font);
  document->setDefaultStyleSheet(QStringLiteral(
      "h1 { font-size: 15pt; margin-bottom: 2px; }"
      "h2 { font-size: 13pt; }"
      "p.note { color: #555555; margin-top: 0px; }"
      "th { background-color: #e4e8ef; font-weight: bold; white-space: nowrap; }"
      "td { white-space: nowrap; }"
      "td.n { text-align: right; }"));
  QString html;
  html += QStringLiteral("<h1>%1</h1>").arg(contents.title.toHtmlEscaped());
  if (!contents.subtitle.isEmpty()) {
    html += QStringLiteral("<p class='note'>%1</p>").arg(contents.subtitle.toHtmlEscaped());
  }
  if (contents.rows.empty()) {
    html += QStringLiteral("<p>Nessuna partita nel periodo.</p>");
  } else {
    // Its header is repeated on every page the table runs over.
    html += QStringLiteral(
        "<table border='1' cellspacing='0' cellpadding='3' width='100%' "
        "style='border-collapse: collapse; border-color: #9aa3b0;'><thead><tr>"
        "<th align='left'>Alunno</th><th>Partite</th><th>Partite<br>interrotte</th><th>Ultima<br>partita</th>"
        "<th>Punti<br>migliori</th><th>Punti<br>medi</th><th>Errori<br>medi</th>"
        "<th>Livello<br>pi\u00f9 alto</th></tr></thead>");
    for (const PupilFigures& row : contents.rows) {
      html += QStringLiteral(
                  "<tr><td>%1</td><td class='n'>%2</td><td class='n'>%3</td><td class='n'>%4</td>"
                  "<td class='n'>%5</td><td class='n'>%6</td><td class='n'>%7</td>"
                  "<td class='n'>%8</td></tr>")
                  .arg(row.name.toHtmlEscaped())
                  .arg(row.rounds)
                  .arg(row.abandoned())
                  .arg(roundTimeText(row.latest))
                  .arg(row.bestPoints)
                  .arg(meanText(row.pointsSum, row.finished), meanText(row.errorsSum, row.finished),
                       levelShortName(row.highestLevel));
    }
    html += QStringLiteral("</table>");
  }
  if (!contents.pupilName.isEmpty() && !contents.pupilCharts.isNull()) {
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("charts")),
                          contents.pupilCharts);
    html += QStringLiteral("<h2 style='page-break-before: always'>%1</h2>"
                           "<p class='note'>%2</p>"
                           "<p><img src='charts' width='%3' height='%4'></p>")
                .arg(contents.pupilTitle.toHtmlEscaped(), contents.title.toHtmlEscaped())
                .arg(chartsWidth)
                // Given both ways: a height left out is not scaled with the width.
                .arg(qint64(chartsWidth) * contents.pupilCharts.height() / contents.pupilCharts.width());
  }
  document->setHtml(html);
  return document;
}

}  // namespace zembrolle
