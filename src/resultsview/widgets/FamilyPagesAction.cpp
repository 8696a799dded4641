// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/FamilyPagesAction.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "resultsview/drawing/FamilyPage.h"

namespace zembrolle {

// With no pupils the teacher is told so before any save dialog opens, so no file is asked for or
// written.
void exportFamilyPages(QWidget* window, const std::vector<PupilKeys>& pupils) {
  if (pupils.empty()) {
    QMessageBox::information(window, window->windowTitle(),
                             QStringLiteral("Nessun alunno della tabella ha il dettaglio dei tasti."));
    return;
  }
  const QString path = QFileDialog::getSaveFileName(window, QStringLiteral("Pagine per le famiglie"),
                                                    QStringLiteral("famiglie.pdf"), QStringLiteral("PDF (*.pdf)"));
  // A cancelled dialog returns an empty path, and nothing is written.
  if (path.isEmpty()) return;
  QString error;
  // The pages get today's date. If the write fails, the warning shows the path with the platform's
  // separators and the text left in `error`.
  if (!writeFamilyPdf(path, pupils, QDate::currentDate(), &error)) {
    QMessageBox::warning(window, window->windowTitle(),
                         QStringLiteral("Non posso scrivere %1: %2").arg(QDir::toNativeSeparators(path), error));
  }
}

}  // namespace zembrolle
