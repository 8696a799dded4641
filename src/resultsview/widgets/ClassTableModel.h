// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class view's rows for a table: one per pupil, sortable by the value
// each column holds (numbers as numbers, dates as dates).

#include <QAbstractTableModel>

#include <vector>

#include "resultsview/ClassFigures.h"

namespace zembrolle {

class ClassTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { Name, Rounds, Abandoned, Latest, Best, MeanPoints, MeanErrors, Level, ColumnCount };
  static constexpr int SortRole = Qt::UserRole;
  static constexpr int PupilRole = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  void setRows(std::vector<PupilFigures> rows);
  // Replaces the row of each pupil in `rows` in place, adding the pupils
  // not shown yet, so a new round leaves the rest of the table (its order,
  // selection and scroll position) alone. A pupil without rounds is not
  // added.
  void updateRows(const std::vector<PupilFigures>& rows);
  // The row of that pupil; invalid when it is not shown.
  QModelIndex indexOfPupil(int pupil) const;
  // In the order they were added, not as shown.
  const std::vector<PupilFigures>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<PupilFigures> rows_;
  std::vector<QString> sortNames_;  // folded once, not at every comparison
  std::vector<int> rowOfPupil_;     // by pupil index; -1: not shown
};

}  // namespace zembrolle
