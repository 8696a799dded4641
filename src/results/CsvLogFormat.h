// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The semicolon-separated results log, for a spreadsheet. Lines are returned
// as the bytes to append, CR LF included.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "results/RoundRecord.h"

namespace zembrolle {

inline constexpr char CsvLogFileName[] = "DatiZemb.csv";

QByteArray csvLogHeader();
QByteArray csvLogRecord(const RoundRecord& record, const QDateTime& when);

// A text as one spreadsheet cell: quoted when it holds ";" or a double
// quote, and kept from being read as a formula.
QString csvTextField(const QString& text);

}  // namespace zembrolle
