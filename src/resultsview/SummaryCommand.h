// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "--export-summary FILE [FOLDER or CSV...]": the class view of every round
// written to FILE, for scripts.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace zembrolle {

// Returns the exit code: 0 when FILE was written, 1 with a one-line
// message on `errors` when no input could be read or FILE could not be
// written. The number of lines that held no round goes to `errors` too.
int exportSummary(const QString& outFile, const QStringList& inputs, QTextStream& errors,
                  const QString& baseDir = QString());

}  // namespace zembrolle
