// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The school-wide data folder: a technician names, in one file for the whole
// computer, the folder that every new "percorso.txt" points at, so the lab's
// accounts write to one shared folder from their first round.

#include <QString>

#include <optional>

#include "shared/Settings.h"

namespace zembrolle {

inline const QString SystemDataFolderFile = schoolSettingsFile(u"percorso.txt");

// The folder named by the system-wide file `path`, with a trailing separator;
// nothing when the file is missing, unreadable, not a plain file, or names
// no usable folder. The first line that is neither blank nor a "#" comment
// counts; a byte-order mark, blanks around it and its line end are dropped.
// It must be an absolute path without control characters, or the
// pupils' logs would go somewhere nobody meant; a refused file is reported
// once as a warning.
std::optional<QString> systemDataFolderLine(const QString& path = SystemDataFolderFile);

}  // namespace zembrolle
