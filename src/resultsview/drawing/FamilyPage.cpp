// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/drawing/FamilyPage.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <utility>

#include "resultsview/LevelName.h"
#include "resultsview/KeyTrends.h"
#include "resultsview/KeyboardFigures.h"
#include "resultsview/HardKeys.h"
#include "resultsview/drawing/HeatKeyboard.h"
#include "resultsview/drawing/PdfFile.h"
#include "resultsview/drawing/TrendPainting.h"

namespace zembrolle {
namespace {

// Ink and Quiet are the page's two text colours. The resolution goes to writePdfFile; the page
// converts millimetres through the device's logical DPI, so its proportions hold at any
// resolution.
const QColor Ink(20, 20, 30);
const QColor Quiet(90, 90, 100);
constexpr int PdfResolution = 300;

// Sizes are in points, so each font's pixel size follows the device's resolution; the family is
// asked for by name.
QFont pageFont(double points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Writes `text` from `y` down across `width`, wrapping words; returns the
// height used.
double paragraph(QPainter& p, double left, double y, double width, const QString& text, const QFont& font,
                 const QColor& colour = Ink) {
  p.setFont(font);
  p.setPen(colour);
  // A box 1e6 high never cuts text off, so wrapping depends only on the width. boundingRect uses
  // the same flags as drawText, so the height returned is the height drawn.
  const QRectF box(left, y, width, 1e6);
  const QRectF used = p.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  return used.height();
}

// The three figures side by side, each under its name.
double figuresRow(QPainter& p, double left, double y, double width, const RoundsSummary& summary) {
  // With 10 rounds and 1 abandoned the value reads "10 (1 interrotta)", with 2 abandoned "10 (2
  // interrotte)", with none just "10".
  QString rounds = QString::number(summary.rounds);
  if (summary.abandoned > 0)
    rounds += summary.abandoned == 1 ? QStringLiteral(" (1 interrotta)")
                                     : QStringLiteral(" (%1 interrotte)").arg(summary.abandoned);
  const std::pair<QString, QString> figures[] = {
      {QStringLiteral("Partite giocate"), rounds},
      {QStringLiteral("Tempo di gioco"), playedTimeText(summary.playedSeconds)},
      {QStringLiteral("Livello pi\u00f9 alto completato"),
       levelShortName(summary.highestLevel, QStringLiteral("nessuno"))},
  };
  // Three equal columns. The row's height is the tallest column's label plus value, so the next
  // block starts below the longest wrapped column.
  const double column = width / 3;
  double height = 0;
  for (int i = 0; i < 3; ++i) {
    const double x = left + i * column;
    double used = paragraph(p, x, y, column, figures[i].first, pageFont(9.5), Quiet);
    used += paragraph(p, x, y + used, column, figures[i].second, pageFont(14, true));
    height = std::max(height, used);
  }
  return height;
}

}  // namespace

void paintFamilyPage(QPainter& p, const QRectF& page, const PupilKeys& pupil, const QDate& printedOn) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Device pixels per millimetre; at the PDF's 300 dpi, 1 mm is about 11.8 pixels. Every gap and
  // the rule's width below use it.
  const double mm = p.device()->logicalDpiY() / 25.4;
  const double left = page.left();
  const double width = page.width();
  double y = page.top();
  const RoundsSummary summary = summarizeRounds(pupil.rounds);

  y += paragraph(p, left, y, width, pupil.name, pageFont(20, true));
  QString period = QStringLiteral("Zembrolle: come va con la tastiera");
  // The date span is added only when summary.first is valid: "il" and one date when first and last
  // are the same day, "dal … al …" otherwise.
  if (summary.first.isValid()) {
    period += summary.first == summary.last
                  ? QStringLiteral(", il %1").arg(summary.first.toString(QStringLiteral("dd/MM/yyyy")))
                  : QStringLiteral(", dal %1 al %2")
                        .arg(summary.first.toString(QStringLiteral("dd/MM/yyyy")),
                             summary.last.toString(QStringLiteral("dd/MM/yyyy")));
  }
  y += paragraph(p, left, y, width, period, pageFont(10), Quiet);
  y += 2 * mm;
  p.setPen(QPen(Ink, 0.3 * mm));
  p.drawLine(QPointF(left, y), QPointF(left + width, y));
  y += 3 * mm;
  y += figuresRow(p, left, y, width, summary);
  y += 5 * mm;

  y += paragraph(p, left, y, width, QStringLiteral("La tastiera"), pageFont(13, true));
  y += 1 * mm;
  y += paragraph(p, left, y, width,
                 QStringLiteral("Ogni tasto \u00e8 colorato secondo quante volte, quando andava premuto, \u00e8 "
                                "stato sbagliato o non premuto in tempo: dal verde chiaro (quasi mai) al rosso scuro "
                                "(spesso); i due colori pi\u00f9 scuri sono anche tratteggiati. Il numero sul tasto "
                                "\u00e8 la percentuale. I tasti grigi non sono ancora comparsi nelle partite."),
                 pageFont(9.5), Quiet);
  y += 2 * mm;
  // The height follows the full width through heatKeyboardAspect, so the keyboard, centred by
  // paintHeatKeyboard, fills the rectangle across.
  const double keyboardHeight = width * heatKeyboardAspect();
  paintHeatKeyboard(p, QRectF(left, y, width, keyboardHeight), onKeyboard(pupil.keys), HeatView::Errors);
  y += keyboardHeight + 4 * mm;

  y += paragraph(p, left, y, width, QStringLiteral("Tre tasti da esercitare"), pageFont(13, true));
  y += 1 * mm;
  // hardestKeys is bounded by FamilyPracticeKeys and HardKeyMinExpected. An empty result prints
  // the encouraging sentence instead of bullets.
  const std::vector<HardKey> practise = hardestKeys(pupil.keys, FamilyPracticeKeys, HardKeyMinExpected);
  if (practise.empty()) {
    y += paragraph(p, left, y, width, QStringLiteral("Per ora nessun tasto \u00e8 difficile: continua cos\u00ec!"),
                   pageFont(11));
  }
  // Bullets are indented 4 mm, with the width reduced by the same amount, so wrapped lines stay
  // inside the page.
  for (const HardKey& key : practise)
    y += paragraph(p, left + 4 * mm, y, width - 4 * mm,
                   QStringLiteral("\u2022  ") + hardKeySentence(key), pageFont(11));
  y += 4 * mm;

  y += paragraph(p, left, y, width, QStringLiteral("Come migliora"), pageFont(13, true));
  y += 1 * mm;
  const TrendGrouping grouping = suggestedGrouping(pupil.rounds);
  const std::vector<TrendPoint> points = trendPoints(pupil.rounds, grouping);
  const double footer = 8 * mm;
  // The charts take 95 mm, or less when less remains above the 8 mm kept free for the footer.
  const double chartHeight = std::min(95 * mm, page.bottom() - footer - y);
  // Two charts side by side with a 6 mm gap: each is (width − 6 mm) / 2 wide.
  const double chartWidth = (width - 6 * mm) / 2;
  // Each chart gets the 7.5-point font set just before it, whatever the previous call left on the
  // painter.
  p.setFont(pageFont(7.5));
  paintTrend(p, QRectF(left, y, chartWidth, chartHeight), points, TrendMeasure::Accuracy, grouping);
  p.setFont(pageFont(7.5));
  paintTrend(p, QRectF(left + chartWidth + 6 * mm, y, chartWidth, chartHeight), points, TrendMeasure::Speed,
             grouping);

  p.setFont(pageFont(8));
  p.setPen(Quiet);
  // The printing date sits right-aligned in the page's last 5 mm, inside the footer space kept
  // free above.
  p.drawText(QRectF(left, page.bottom() - 5 * mm, width, 5 * mm), Qt::AlignRight | Qt::AlignBottom,
             QStringLiteral("Stampato il %1").arg(printedOn.toString(QStringLiteral("dd/MM/yyyy"))));
  // Matches the save at the top, giving the caller back its pen, font and render hints.
  p.restore();
}

void paintFamilyPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<PupilKeys>& pupils,
                      const QDate& printedOn) {
  // The device's width and height in its own pixels; every pupil's page uses this same rectangle.
  const QRectF page(0, 0, device.width(), device.height());
  for (std::size_t i = 0; i < pupils.size(); ++i) {
    // newPage comes only between pupils, so there is no blank page at the end; an empty list draws
    // nothing.
    if (i > 0) device.newPage();
    paintFamilyPage(painter, page, pupils[i], printedOn);
  }
}

bool writeFamilyPdf(const QString& path, const std::vector<PupilKeys>& pupils, const QDate& printedOn,
                    QString* error) {
  const auto paint = [&](QPdfWriter& writer) {
    QPainter painter;
    // A painter that cannot begin returns a message, which makes writePdfFile cancel the file; an
    // empty string means the pages were drawn.
    if (!painter.begin(&writer)) return QStringLiteral("impossibile preparare il PDF");
    paintFamilyPages(painter, writer, pupils, printedOn);
    painter.end();
    return QString();
  };
  return writePdfFile(path, QStringLiteral("Zembrolle: pagine per le famiglie"), PdfResolution, paint, error);
}

}  // namespace zembrolle
