// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One column of a table takes the width the other columns leave, but never
// less than it needs to be read: where the others do not fit, the table
// scrolls sideways instead of that column shrinking to a few letters, as a
// stretched column would.

#include <QObject>

#include <functional>

class QTableView;

namespace zembrolle {

class FillingColumn : public QObject {
 public:
  // Owned by `table`'s viewport, whose size it follows. `least` is asked at each fit.
  FillingColumn(QTableView* table, int column, std::function<int()> least);
  // Fits again; called by itself when the table or another column changes
  // width, by the owner when what `least` says has changed.
  void fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* table_;
  int column_;
  std::function<int()> least_;
};

}  // namespace zembrolle
