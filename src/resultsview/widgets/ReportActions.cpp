// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/ReportActions.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "resultsview/drawing/ClassReport.h"

namespace zembrolle {

// Nothing is printed if the teacher cancels the dialog. The report's title becomes the print job's
// document name.
void printClassReport(QWidget* window, const ReportContents& contents) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, window);
  if (dialog.exec() != QDialog::Accepted) return;
  printer.setDocName(contents.title);
  printReport(printer, contents);
}

void saveClassReportPdf(QWidget* window, const ReportContents& contents) {
  // An empty path means the dialog was cancelled.
  const QString path = QFileDialog::getSaveFileName(window, QStringLiteral("Salva come PDF"),
                                                    QStringLiteral("risultati.pdf"), QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  QString error;
  // On failure a warning names the file with the platform's separators, under the window's own
  // title.
  if (!writeReportPdf(path, contents, &error)) {
    QMessageBox::warning(window, window->windowTitle(),
                         QStringLiteral("Non posso scrivere %1.").arg(QDir::toNativeSeparators(path)));
  }
}

}  // namespace zembrolle
