// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/PupilPanel.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "content/Levels.h"
#include "resultsview/LevelName.h"
#include "resultsview/PupilCharts.h"
#include "resultsview/drawing/PupilChartPainting.h"
#include "resultsview/widgets/FillingColumn.h"
#include "resultsview/widgets/PupilChartView.h"
#include "typing/RoundRecord.h"

namespace zembrolle {
namespace {

// The columns of the rounds' table. The errors count wrong keys only: the
// items a pupil let fall, from the detailed log, stand beside them.
enum RoundColumn { When, Exercise, Points, Errors, Missed, Progress, RoundColumnCount };

// A round's end to the second, as both logs write it.
QString endKey(const QDateTime& end) { return end.toString(QStringLiteral("yyyyMMddHHmmss")); }

}  // namespace

// The two charts are made without a parent: adding them to the layout below reparents them to this
// panel.
PupilPanel::PupilPanel(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      points_(new PupilChartView(PupilMeasure::Points)),
      errors_(new PupilChartView(PupilMeasure::Errors)),
      legend_(new QLabel(this)),
      table_(new QTableWidget(this)) {
  legend_->setWordWrap(true);
  legend_->setTextFormat(Qt::RichText);
  title_->setTextFormat(Qt::PlainText);  // it shows a pupil's name as typed
  QFont big = title_->font();
  // The title is 1.3 times the widget's default font size, and bold.
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  title_->setFont(big);
  table_->setColumnCount(RoundColumnCount);
  table_->setHorizontalHeaderLabels({QStringLiteral("Data e ora"), QStringLiteral("Esercizio"),
                                     QStringLiteral("Punti"), QStringLiteral("Errori"),
                                     QStringLiteral("Mancati"), QStringLiteral("Avanzamento")});
  table_->horizontalHeaderItem(Missed)->setToolTip(
      QStringLiteral("Oggetti lasciati cadere senza batterli (dal registro dettagliato)"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  // Each row is the font's height plus 6 pixels, so rows stay compact with word wrap off.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setWordWrap(false);
  // Every column sizes to its contents except the exercise, whose width FillingColumn manages.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The exercise takes what the other columns leave, but keeps its level in sight.
  new FillingColumn(table_, Exercise, [this] {
    // The exercise column's least width is the advance of the short name for LevelCount followed
    // by " - …", plus a 12-pixel margin.
    return table_->fontMetrics().horizontalAdvance(levelShortName(LevelCount) + QStringLiteral(" - …")) + 12;
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  // Stretch factors 3, 3, 0 and 2 share spare height: each chart gets three eighths, the table two
  // eighths, and the legend only its natural height.
  layout->addWidget(points_, 3);
  layout->addWidget(errors_, 3);
  layout->addWidget(legend_);
  layout->addWidget(table_, 2);
  // This starts the panel in its empty state: the prompt title, empty charts and legend, and no
  // rows.
  clear();
}

void PupilPanel::clear() {
  name_.clear();
  // Emptying shown_ before fillCharts leaves both charts and the legend empty.
  shown_.clear();
  title_->setText(QStringLiteral("Scegli un alunno nella tabella"));
  fillCharts();
  table_->setRowCount(0);
}

void PupilPanel::showPupil(const ResultsBook& book, int pupil, const RoundFilter& filter,
                           const std::vector<RoundKeys>& detail) {
  // Maps each detailed round's end, to the second, to the items it let fall. QHash::insert
  // replaces an existing key, so of two detailed rounds ending in the same second the later one in
  // `detail` is kept.
  QHash<QString, int> landed;
  for (const RoundKeys& round : detail) landed.insert(endKey(round.end), round.itemsLanded);
  shown_ = shownRounds(book, pupil, filter);
  const std::vector<LoggedRound>& rounds = shown_;
  // `pupil` must be a valid index into book.pupils(); it is cast unchecked.
  name_ = book.pupils()[static_cast<std::size_t>(pupil)].name;
  title_->setText(title());
  fillCharts();

  // Sorting is turned off while cells are set, so rows are not reordered halfway through filling.
  table_->setSortingEnabled(false);
  table_->setRowCount(static_cast<int>(rounds.size()));
  int row = 0;
  // shown_ is in time order, so walking it backwards puts the newest round in row 0.
  for (auto it = rounds.rbegin(); it != rounds.rend(); ++it, ++row) {
    const LoggedRound& round = *it;
    const bool finished = isFinished(round);
    const auto cell = [&](int column, const QString& text, bool number) {
      auto* item = new QTableWidgetItem(text);
      if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The exercise text takes its level's colour, darkened by a factor of 1.3, to stay readable
      // on a white row.
      if (column == Exercise) item->setForeground(levelColour(round.livello).darker(130));
      // An abandoned round is shown, set apart: it counts in no mean.
      if (!finished) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        // The exercise cell keeps its level colour even when abandoned; only its font turns
        // italic.
        if (column != Exercise) item->setForeground(palette().color(QPalette::PlaceholderText));
      }
      table_->setItem(row, column, item);
    };
    cell(When, roundTimeText(round.quando), false);
    cell(Exercise, round.esercizio, false);
    cell(Points, QString::number(round.punti), true);
    cell(Errors, QString::number(round.errori), true);
    // The match uses the same second-precision key as the detailed log. With no detailed round for
    // this end, the Missed cell stays empty rather than showing 0.
    const auto missed = landed.constFind(endKey(round.quando));
    cell(Missed, missed == landed.cend() ? QString() : QString::number(*missed), true);
    // An abandoned round that stopped at 15 reads "interrotta a 15/" followed by ItemsPerRound.
    cell(Progress,
         finished ? QString::number(round.avanzamento)
                  : QStringLiteral("interrotta a %1/%2").arg(round.avanzamento).arg(ItemsPerRound),
         true);
  }
}

// The charts and legend are driven only by shown_, so clear() and showPupil() must set shown_
// before calling this.
void PupilPanel::fillCharts() {
  points_->setRounds(shown_);
  errors_->setRounds(shown_);
  legend_->setText(pupilLegendHtml(shown_));
  legend_->setToolTip(levelNamesText(shown_));
}

QString PupilPanel::title() const {
  if (name_.isEmpty()) return QStringLiteral("Scegli un alunno nella tabella");
  // The title is built from the name and the number of rounds in the charts.
  return pupilRoundsTitle(name_, shown_.size());
}

// The image depends only on shown_, not on the views on screen.
QImage PupilPanel::chartsImage() const { return pupilChartsImage(shown_); }

}  // namespace zembrolle
