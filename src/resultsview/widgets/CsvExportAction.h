// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Esporta la tabella in CSV...": the class table's rows, by name, in the
// file the teacher chooses.

#include <vector>

#include "resultsview/ClassFigures.h"

class QWidget;

namespace zembrolle {

void exportClassCsv(QWidget* window, const ResultsBook& book, std::vector<PupilFigures> rows);

}  // namespace zembrolle
