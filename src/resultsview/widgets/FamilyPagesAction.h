// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Pagine per le famiglie (PDF)...": a page for each pupil of the table
// (drawn by paintFamilyPage) in the PDF file the teacher chooses.

#include <vector>

#include "resultsview/KeyFigures.h"

class QWidget;

namespace zembrolle {

void exportFamilyPages(QWidget* window, const std::vector<PupilKeys>& pupils);

}  // namespace zembrolle
