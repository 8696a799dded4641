// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "--export-keys FILE [FOLDER or FILES...]": the figures of every pupil at
// every key, from the detailed logs, written to FILE for a spreadsheet.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

#include "resultsview/KeyFigures.h"

namespace zembrolle {

// The table's bytes: Windows-1252, ";" between fields, CR LF, a header, one
// row per pupil and key, by pupil then key, spreadsheet quoting.
QByteArray keysCsv(std::vector<PupilKeys> pupils);

// Returns the exit code: 0 when FILE was written, 1 with a one-line
// message on `errors` when an input could not be read (FILE is then not
// written) or FILE could not be written. The teacher's name merges beside
// the logs are applied; lines that held no row are counted on `errors`.
int exportKeys(const QString& outFile, const QStringList& inputs, QTextStream& errors,
               const QString& baseDir = QString());

}  // namespace zembrolle
