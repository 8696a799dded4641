// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/FillingColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace zembrolle {

// The filter is parented to the viewport, so it is destroyed with it. The column stays
// Interactive, so the teacher can still drag it while fit sets its width.
FillingColumn::FillingColumn(QTableView* table, int column, std::function<int()> least)
    : QObject(table->viewport()), table_(table), column_(column), least_(std::move(least)) {
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(column_, QHeaderView::Interactive);
  table_->viewport()->installEventFilter(this);
  // A resize of this column itself, including the one fit makes, is skipped, so fit does not run
  // again on its own change.
  connect(header, &QHeaderView::sectionResized, this, [this](int resized) {
    if (resized != column_) fit();
  });
}

void FillingColumn::fit() {
  QHeaderView* header = table_->horizontalHeader();
  // The width of the other columns: a header 500 wide with this column at 200 leaves 300 for the
  // rest.
  const int others = header->length() - header->sectionSize(column_);
  // A viewport 700 wide leaves 400 for this column. If least_ says 450, the column keeps 450 and
  // the table scrolls sideways.
  const int width = std::max(table_->viewport()->width() - others, least_());
  // The section is resized only when the width really differs, so an unchanged fit emits no
  // sectionResized.
  if (header->sectionSize(column_) != width) header->resizeSection(column_, width);
}

bool FillingColumn::eventFilter(QObject* watched, QEvent* event) {
  // Installed on the viewport alone; its child, this goes with it.
  if (event->type() == QEvent::Resize) fit();
  // The resize is passed on, not swallowed, so the viewport still handles it.
  return QObject::eventFilter(watched, event);
}

}  // namespace zembrolle
