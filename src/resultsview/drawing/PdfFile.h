// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A PDF file of A4 pages within margins of 15 mm, replaced whole or not at
// all: a report half written never takes the place of a good one.

#include <QMarginsF>
#include <QString>

#include <functional>

class QPdfWriter;

namespace zembrolle {

// Every page the view prints, in millimetres.
inline const QMarginsF PageMarginsMm(15, 15, 15, 15);

// `paint` draws the pages and returns what went wrong, or nothing; then,
// or when the file cannot be written, false with the reason in `error`.
bool writePdfFile(const QString& path, const QString& title, int resolution,
                  const std::function<QString(QPdfWriter&)>& paint, QString* error = nullptr);

}  // namespace zembrolle
