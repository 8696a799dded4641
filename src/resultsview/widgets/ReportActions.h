// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Stampa..." and "Salva come PDF...": the class report (built by
// classReport) on the printer the teacher chooses, or in a PDF file.

#include "resultsview/drawing/ReportDocument.h"

class QWidget;

namespace zembrolle {

void printClassReport(QWidget* window, const ReportContents& contents);
void saveClassReportPdf(QWidget* window, const ReportContents& contents);

}  // namespace zembrolle
