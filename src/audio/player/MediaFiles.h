// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a media file named by its bare name is found: in the current
// directory first (the game names its files that way), then beside the
// program, then in the installed data folder.

#include <QString>
#include <QStringList>

namespace zembrolle {

QStringList mediaFolders();

// The first folder that holds `name`; a name with a folder of its own is
// taken as it is, and a name found nowhere is returned unchanged (opening it
// then fails quietly).
QString findMediaFile(const QString& name, const QStringList& folders = mediaFolders());

}  // namespace zembrolle
