// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed-width results log, whose columns line up in a plain text viewer.
// Lines are returned as the bytes to append, CR LF included.

#include <QByteArray>
#include <QDateTime>

#include "typing/RoundRecord.h"

namespace zembrolle {

inline constexpr char TextLogFileName[] = "DatiZemb.txt";

QByteArray textLogHeader();
QByteArray textLogRecord(const RoundRecord& record, const QDateTime& when);

}  // namespace zembrolle
