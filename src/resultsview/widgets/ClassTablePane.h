// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class table with its search and filters: one row per pupil over the
// rounds the filters let through, sorted as the teacher chooses, the same
// pupil kept selected while the rows change.

#include <QWidget>

#include <vector>

#include "resultsview/ClassFigures.h"
#include "resultsview/drawing/ClassReport.h"

class QComboBox;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace zembrolle {

class ClassTableModel;
class FillingColumn;

class ClassTablePane : public QWidget {
  Q_OBJECT

 public:
  explicit ClassTablePane(const ResultsBook& book, QWidget* parent = nullptr);

  // Fills the table again from every pupil's rounds.
  void refresh();
  // Recounts only the pupils of the new rounds.
  void roundsAdded(const QList<int>& pupils);

  // An index into the book's pupils; -1 for none.
  int selectedPupil() const;
  QString selectedKey() const { return selectedKey_; }
  // The filters as they read now, and those the table was filled with.
  RoundFilter currentFilter() const;
  const RoundFilter& filter() const { return filter_; }
  // What the report says of the view, and its rows in the table's order.
  ReportView reportView() const;
  std::vector<PupilFigures> sortedRows() const;
  // In the model's order.
  const std::vector<PupilFigures>& rows() const;

  QTableView* table() const { return table_; }
  // The table with every figure in sight.
  int wantedWidth() const { return tableWidth_; }
  // At least `wanted` wide, never narrower than two names: the width given.
  int setTableWidth(int wanted);

 signals:
  // The selected pupil, or its rounds, changed.
  void pupilChanged();
  // Rows were filled again or recounted.
  void rowsShown();
  // The figures' columns were sized: the table may want another width.
  void widthChanged();
  void pupilMenuRequested(const QPoint& globalPosition);

 private:
  void buildFilters();
  void selectAfterFill(const QString& keep);
  // Sizes the figures' columns to their contents.
  void fitColumns();
  int fittedWidth(int column);

  const ResultsBook& book_;
  ClassTableModel* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  QLineEdit* search_;
  QComboBox* period_;
  QComboBox* level_;
  FillingColumn* nameColumn_;
  int tableWidth_ = 0;
  int nameWidth_ = 0;  // the longest names' width, within reason
  QString selectedKey_;
  bool refreshing_ = false;  // the table is being refilled
  RoundFilter filter_;
};

}  // namespace zembrolle
