// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/drawing/PdfFile.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace zembrolle {

bool writePdfFile(const QString& path, const QString& title, int resolution,
                  const std::function<QString(QPdfWriter&)>& paint, QString* error) {
  // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failure leaves
  // any earlier file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  QString problem;
  {
    // The writer lives only in this block, so it is gone before the file is committed or
    // cancelled.
    QPdfWriter writer(&file);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(PageMarginsMm, QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zembrolle"));
    problem = paint(writer);
  }
  // A problem reported by `paint` cancels the write, discarding the half-made file.
  if (!problem.isEmpty()) {
    file.cancelWriting();
    if (error) *error = problem;
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace zembrolle
