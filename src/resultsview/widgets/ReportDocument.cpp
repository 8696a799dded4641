/*
 * Builds the class report as a QTextDocument from generated HTML. It holds a title, an optional
 * subtitle and one table row per pupil, or a line saying there are no rounds. When a pupil is
 * named and their chart image is present, that image is added as a resource and shown on a new
 * page. The caller owns the returned document.
 */
#include "resultsview/widgets/ReportDocument.h"

#include <QUrl>

namespace zembrolle {

std::unique_ptr<QTextDocument> reportDocument(const ReportContents& contents) {
  auto document = std::make_unique<QTextDocument>();
  QString html;
  // Every free text goes through toHtmlEscaped, so a name holding "<" or "&" prints as typed.
  html += QStringLiteral("<h2>%1</h2>").arg(contents.title.toHtmlEscaped());
  if (!contents.subtitle.isEmpty()) {
    html += QStringLiteral("<p>%1</p>").arg(contents.subtitle.toHtmlEscaped());
  }
  html += QStringLiteral(
      "<table border='1' cellspacing='0' cellpadding='3' width='100%'><tr>"
      "<th align='left'>Alunno</th><th>Partite</th><th>Ultima partita</th>"
      "<th>Punti migliori</th><th>Punti medi</th><th>Errori medi</th><th>Livello pi\u00f9 alto</th>"
      "</tr>");
  for (const PupilFigures& row : contents.rows) {
    html += QStringLiteral(
                "<tr><td>%1</td><td align='right'>%2</td><td align='right'>%3</td>"
                "<td align='right'>%4</td><td align='right'>%5</td><td align='right'>%6</td>"
                "<td align='right'>%7</td></tr>")
                .arg(row.name.toHtmlEscaped())
                .arg(row.rounds)
                .arg(roundTimeText(row.latest))
                .arg(row.bestPoints)
                .arg(meanText(row.pointsSum, row.rounds), meanText(row.errorsSum, row.rounds),
                     row.highestLevel > 0 ? QStringLiteral("Liv.%1").arg(row.highestLevel)
                                          : QString());
  }
  html += QStringLiteral("</table>");
  if (contents.rows.empty()) html += QStringLiteral("<p>Nessuna partita nel periodo.</p>");
  // The pupil page needs both a name and a non-null image.
  if (!contents.pupilName.isEmpty() && !contents.pupilCharts.isNull()) {
    // The image is stored under the name "charts", which the img tag's src refers to.
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("charts")),
                          contents.pupilCharts);
    // The page break puts the pupil's charts on a page of their own. The width of 640 scales the
    // image in the document, whatever its pixel size.
    html += QStringLiteral("<h3 style='page-break-before: always'>%1</h3>"
                           "<p><img src='charts' width='%2'></p>")
                .arg(contents.pupilName.toHtmlEscaped())
                .arg(640);
  }
  document->setHtml(html);
  return document;
}

}  // namespace zembrolle
