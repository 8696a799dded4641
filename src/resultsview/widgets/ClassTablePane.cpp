// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/ClassTablePane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "content/Levels.h"
#include "resultsview/LevelName.h"
#include "resultsview/widgets/ClassTableModel.h"
#include "resultsview/widgets/FillingColumn.h"

namespace zembrolle {
namespace {

// The name column is never counted narrower than this in tableWidth_, and setTableWidth allows at
// least twice this.
constexpr int MinimumNameWidth = 150;
// A name longer than this is cut short rather than push every figure away.
constexpr int LongestNameWidth = 260;

}  // namespace

// Data goes from the model through a proxy that sorts on SortRole to the view, which starts sorted
// by name, ascending.
ClassTablePane::ClassTablePane(const ResultsBook& book, QWidget* parent)
    : QWidget(parent),
      book_(book),
      model_(new ClassTableModel(this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView),
      search_(new QLineEdit),
      period_(new QComboBox),
      level_(new QComboBox) {
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(ClassTableModel::SortRole);
  table_->setModel(sorted_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(ClassTableModel::Name, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setAlternatingRowColors(true);
  table_->verticalHeader()->hide();
  table_->setWordWrap(false);
  // The names take what the figures leave, never less than they need.
  nameColumn_ = new FillingColumn(table_, ClassTableModel::Name, [this] { return nameWidth_; });
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  buildFilters();

  // While refresh resets the model, this handler does nothing; refresh emits pupilChanged once
  // itself. selectedKey_ stores the book's key so that the pupil can be found again after the rows
  // are rebuilt.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (refreshing_) return;
    const int pupil = selectedPupil();
    selectedKey_ = pupil >= 0 ? book_.pupils()[std::size_t(pupil)].key : QString();
    emit pupilChanged();
  });
  // The menu is offered only over a current pupil row, at the global position of the click.
  connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (selectedPupil() >= 0) emit pupilMenuRequested(table_->viewport()->mapToGlobal(at));
  });
}

// The period starts on its third entry, every round. Level 0 stands for every level, and levels 1
// to LevelCount follow. Any change to the three filters rebuilds the rows.
void ClassTablePane::buildFilters() {
  search_->setPlaceholderText(QStringLiteral("Cerca un alunno"));
  search_->setClearButtonEnabled(true);
  period_->addItem(QStringLiteral("Oggi"), int(Period::Today));
  period_->addItem(QStringLiteral("Questa settimana"), int(Period::ThisWeek));
  period_->addItem(QStringLiteral("Tutte le partite"), int(Period::All));
  period_->setCurrentIndex(2);
  level_->addItem(QStringLiteral("Tutti i livelli"), 0);
  for (int level = 1; level <= LevelCount; ++level) level_->addItem(levelShortName(level), level);

  auto* filters = new QHBoxLayout;
  filters->addWidget(new QLabel(QStringLiteral("Cerca:")));
  filters->addWidget(search_, 1);
  filters->addWidget(new QLabel(QStringLiteral("Periodo:")));
  filters->addWidget(period_);
  filters->addWidget(new QLabel(QStringLiteral("Livello:")));
  filters->addWidget(level_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(filters);
  layout->addWidget(table_);
  connect(search_, &QLineEdit::textChanged, this, &ClassTablePane::refresh);
  connect(period_, &QComboBox::currentIndexChanged, this, &ClassTablePane::refresh);
  connect(level_, &QComboBox::currentIndexChanged, this, &ClassTablePane::refresh);
}

// The period becomes a date range from today. simplified() trims the search text and collapses its
// inner spaces.
RoundFilter ClassTablePane::currentFilter() const {
  RoundFilter filter = periodFilter(Period(period_->currentData().toInt()), QDate::currentDate());
  filter.level = level_->currentData().toInt();
  filter.nameContains = search_->text().simplified();
  return filter;
}

// The report keeps the search text as typed, beside the filter built from it.
ReportView ClassTablePane::reportView() const {
  return {Period(period_->currentData().toInt()), currentFilter(), search_->text()};
}

// The book's pupil index of the current row, or -1 when there is none.
int ClassTablePane::selectedPupil() const {
  const QModelIndex current = table_->selectionModel()->currentIndex();
  return current.isValid() ? current.data(ClassTableModel::PupilRole).toInt() : -1;
}

const std::vector<PupilFigures>& ClassTablePane::rows() const { return model_->rows(); }

// The rows in the order shown, mapping each proxy row back to the model.
std::vector<PupilFigures> ClassTablePane::sortedRows() const {
  std::vector<PupilFigures> rows;
  for (int r = 0; r < sorted_->rowCount(); ++r)
    rows.push_back(model_->rows()[std::size_t(sorted_->mapToSource(sorted_->index(r, 0)).row())]);
  return rows;
}

// filter_ is kept so that roundsAdded can tell whether the filters changed since. Pupils with no
// rounds under the filter get no row.
void ClassTablePane::refresh() {
  filter_ = currentFilter();
  std::vector<PupilFigures> rows;
  for (int pupil = 0; pupil < int(book_.pupils().size()); ++pupil) {
    PupilFigures figures = pupilFigures(book_, pupil, filter_);
    if (figures.rounds > 0) rows.push_back(std::move(figures));
  }
  const QString keep = selectedKey_;
  // refreshing_ covers the reset and the reselection, so the selection handler cannot overwrite
  // selectedKey_ or emit halfway through.
  refreshing_ = true;
  model_->setRows(std::move(rows));
  selectAfterFill(keep);
  refreshing_ = false;
  // Re-reads the current pupil, because the kept one may be filtered out and the first row chosen
  // instead.
  const int pupil = selectedPupil();
  selectedKey_ = pupil >= 0 ? book_.pupils()[std::size_t(pupil)].key : QString();
  emit pupilChanged();
  fitColumns();
  emit rowsShown();
}

// The same pupil stays selected when the filters change; the first one is
// chosen when none was.
void ClassTablePane::selectAfterFill(const QString& keep) {
  QModelIndex current;
  // An empty key or one the book no longer knows falls through to the first row. An empty table
  // leaves nothing current.
  const int kept = keep.isEmpty() ? -1 : book_.pupilIndex(keep);
  if (kept >= 0) {
    const QModelIndex source = model_->indexOfPupil(kept);
    if (source.isValid()) current = sorted_->mapFromSource(source);
  }
  if (!current.isValid() && sorted_->rowCount() > 0) current = sorted_->index(0, 0);
  if (current.isValid()) {
    table_->selectionModel()->setCurrentIndex(current,
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(current);
  }
}

void ClassTablePane::roundsAdded(const QList<int>& pupils) {
  // A new day, or a new week, changes every row.
  if (!(currentFilter() == filter_)) return refresh();
  std::vector<PupilFigures> changed;
  changed.reserve(std::size_t(pupils.size()));
  for (const int pupil : pupils) changed.push_back(pupilFigures(book_, pupil, filter_));
  // If the table was empty before, the first new row is selected. That change is not under
  // refreshing_, so the selection handler emits pupilChanged. Otherwise pupilChanged is emitted
  // only when the selected pupil's figures changed.
  const bool hadRows = sorted_->rowCount() > 0;
  // Only the touched rows change: the sorted view moves them to their
  // places and keeps the selection.
  model_->updateRows(changed);
  if (!hadRows && sorted_->rowCount() > 0) {
    table_->selectionModel()->setCurrentIndex(sorted_->index(0, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else if (pupils.contains(selectedPupil())) {
    emit pupilChanged();
  }
  emit rowsShown();
}

// Measuring every cell as the view would lays out the text of each one;
// the few longest texts of a column are enough to find its width.
int ClassTablePane::fittedWidth(int column) {
  // Only the 8 texts with the most characters are measured. For example, with 30 rows, 8 are
  // measured; with 5, all 5 are.
  constexpr int Candidates = 8;
  const QFontMetrics metrics(table_->font());
  // Padding is twice the focus frame margin plus 12 pixels.
  const int padding = 2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 12;
  std::vector<QString> texts;
  for (int row = 0; row < model_->rowCount(); ++row) texts.push_back(model_->index(row, column).data().toString());
  const auto longest = texts.begin() + std::min<std::ptrdiff_t>(Candidates, std::ssize(texts));
  std::partial_sort(texts.begin(), longest, texts.end(),
                    [](const QString& a, const QString& b) { return a.size() > b.size(); });
  // Starting from the header's size hint keeps each column at least as wide as its heading. An
  // empty column gets just that.
  int width = table_->horizontalHeader()->sectionSizeHint(column);
  for (auto it = texts.begin(); it != longest; ++it) width = std::max(width, metrics.horizontalAdvance(*it) + padding);
  return width;
}

void ClassTablePane::fitColumns() {
  QHeaderView* header = table_->horizontalHeader();
  for (int column = 0; column < ClassTableModel::ColumnCount; ++column) {
    const int width = fittedWidth(column);
    if (column == ClassTableModel::Name) {
      // The name's width is stored, capped at LongestNameWidth (260), not applied; FillingColumn
      // sizes that column.
      nameWidth_ = std::min(width, LongestNameWidth);
    } else {
      header->resizeSection(column, width);
    }
  }
  // The name stretches over what the figures leave. The table is as wide
  // as all its figures where the screen leaves the pupil's charts room
  // enough; on a small screen it scrolls sideways instead.
  int figures = 0;
  for (int column = 1; column < ClassTableModel::ColumnCount; ++column) figures += header->sectionSize(column);
  // For example, figures columns summing to 500 with nameWidth_ 120 give 500 + 150, plus the
  // scroll bar and both frame edges.
  tableWidth_ = figures + std::max(MinimumNameWidth, nameWidth_) +
                table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_) + 2 * table_->frameWidth();
  emit widthChanged();
  nameColumn_->fit();
}

// Any request below 300 (twice MinimumNameWidth) is raised to it. The value returned is the
// minimum width actually set.
int ClassTablePane::setTableWidth(int wanted) {
  wanted = std::max(wanted, 2 * MinimumNameWidth);
  table_->setMinimumWidth(wanted);
  return wanted;
}

}  // namespace zembrolle
