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

// The log in `folder`, matched without regard to case (a copy from a
// Windows machine may be "datizemb.csv"); "DatiZemb.csv" there when none.
QString logInFolder(const QString& folder);

// The logs for `inputs` (folders or files, relative to `baseDir`), each
// once; for no inputs, the log in the folder the data-folder file of
// `baseDir` names, as the game itself finds it.
QStringList logPaths(const QStringList& inputs, const QString& baseDir = QString());

// The same for the detailed log: a folder stands for the detailed log in it.
QString detailLogInFolder(const QString& folder);
QStringList detailLogPaths(const QStringList& inputs, const QString& baseDir = QString());

}  // namespace zembrolle
