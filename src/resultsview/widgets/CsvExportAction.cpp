// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/CsvExportAction.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "resultsview/WholeFile.h"

namespace zembrolle {

// Takes `rows` by value because it sorts them by name before writing, so the caller's rows keep
// their table order.
void exportClassCsv(QWidget* window, const ResultsBook& book, std::vector<PupilFigures> rows) {
  const QString path = QFileDialog::getSaveFileName(window, QStringLiteral("Esporta la tabella"),
                                                    QStringLiteral("riepilogo.csv"),
                                                    QStringLiteral("File CSV (*.csv)"));
  // An empty path means the teacher cancelled the dialog: nothing is written and no warning is
  // shown.
  if (path.isEmpty()) return;
  sortByName(book, rows);
  QString error;
  // When the save fails, the warning shows the path with the platform's separators, followed by
  // whatever saveWholeFile left in `error`.
  if (!saveWholeFile(path, summaryCsv(rows), &error)) {
    QMessageBox::warning(window, window->windowTitle(),
                         QStringLiteral("Non posso scrivere %1: %2").arg(QDir::toNativeSeparators(path), error));
  }
}

}  // namespace zembrolle
