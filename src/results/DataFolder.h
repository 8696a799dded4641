// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one-line file naming the folder that receives the results logs. A
// teacher edits it by hand to move the logs, for instance to a shared folder
// all the lab's computers write to.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include "results/SystemDataFolder.h"

namespace zembrolle {

inline constexpr char DataFolderFileName[] = "percorso.txt";

// What the data-folder file names: a folder for the logs, or why its line
// cannot name one on this system.
struct DataFolderChoice {
  QString folder;   // absolute, "/" separators and a trailing "/"; empty when unusable
  QString problem;  // a few words saying what is wrong with the line, when unusable
  // This system's default folder, which may be created with its parents; any
  // other folder is created only inside a folder that exists.
  bool isDefault = false;

  bool usable() const { return !folder.isEmpty(); }
};

// The line a fresh data-folder file holds: "C:\Quadernix\" on Windows, the
// "Quadernix" folder in the user's home elsewhere; always with its trailing
// separator.
QString defaultDataFolderLine();

// The line a new data-folder file gets: the school-wide folder when the
// school's file names one, the built-in default otherwise.
QString newDataFolderLine(const QString& systemFile = SystemDataFolderFile);

// Makes the chosen folder, as the choice allows: the default with its
// parents, any other only inside a folder that exists, so a mistyped line
// never grows a tree of folders where nobody would look for the logs. True
// when the folder is there afterwards.
bool makeDataFolder(const DataFolderChoice& choice);

// The file `name` in `dir`, matched without regard to case; empty when
// none.
QString findFileAnyCase(const QString& dir, const QString& name);

// The data-folder file in `dir`, matched without regard to case (a file
// copied from a Windows machine may be "Percorso.txt"); empty when none.
QString findDataFolderFile(const QString& dir);

// Creates the data-folder file in `dir` (the current directory when empty)
// with the line for a new file (newDataFolderLine()) and CR LF, unless one exists in any case; an
// existing file is never rewritten. False when there is none afterwards.
bool ensureDataFolderFile(const QString& dir = QString());

// Reads the first line of the data-folder file's bytes. UTF-16 and UTF-8
// with their byte-order marks are decoded; bytes without one are UTF-8 when
// they are valid UTF-8, Windows-1252 otherwise. The line ends at CR or LF;
// blanks around it are ignored; "\" separates folders as "/" does. A
// relative path is taken from `baseDir`, an empty line means `baseDir`
// itself. A NUL or another control character, a drive letter or a Windows
// network path where the system has none, or a path longer than the system
// allows make the line unusable; "C:\Quadernix\", the line a Windows
// computer writes, means this system's default folder everywhere.
DataFolderChoice dataFolderChoice(QByteArrayView fileStart, const QString& baseDir);

// The folder named by the data-folder file in `dir` (the current directory
// when empty); `dir` itself when the file is missing, empty or not a
// readable ordinary file (a pipe or a device is never waited on).
DataFolderChoice readDataFolderChoice(const QString& dir = QString());

// The folder of `readDataFolderChoice`, or an empty text when the line is unusable.
QString readDataFolder(const QString& dir = QString());

}  // namespace zembrolle
