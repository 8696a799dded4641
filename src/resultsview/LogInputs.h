// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which spreadsheet logs to read: those named on the command line or chosen
// in the window (a folder stands for the log in it), or else the one in the
// folder the game's data-folder file names.

#include <QString>
#include <QStringList>

namespace zembrolle {

// The file `name` in `folder`, matched without regard to case (a copy from
// a Windows machine may change it); `name` there when none.
QString fileInFolder(const QString& folder, const QString& name);

// Where the class is looked for when no folder is named, in this order: the
// data-folder file in the folder the program starts from (the game keeps
// it there), the one in the account's home, the school-wide one, then the
// folder the teacher opened last, when it is still there. With none of
// them, the folder the game itself would use.
struct ClassFolderPlaces {
  QString startDir;
  QString homeDir;
  QString systemFile;
  QString lastFolder;
};
// This account's places, the start folder `baseDir` (the current one when
// empty).
ClassFolderPlaces classFolderPlaces(const QString& baseDir = QString());
QString classFolder(const ClassFolderPlaces& places);
// Remembered for the next start without a folder.
void rememberClassFolder(const QString& folder);

// The logs for `inputs` (folders or files, relative to `baseDir`), each
// once; for no inputs, the log in the class folder of `baseDir`.
QStringList logPaths(const QStringList& inputs, const QString& baseDir = QString());

// The same for the detailed log: a folder stands for the detailed log in it.
QString detailLogInFolder(const QString& folder);
QStringList detailLogPaths(const QStringList& inputs, const QString& baseDir = QString());

}  // namespace zembrolle
