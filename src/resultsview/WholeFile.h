// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file the view writes for the teacher (a table, a spreadsheet), replaced
// whole or not at all.

#include <QByteArray>
#include <QString>

namespace zembrolle {

// False with the reason in `error` when it cannot be written.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace zembrolle
