#pragma once
// The one-line file naming the folder that receives the results logs. A
// teacher edits it by hand to move the logs, for instance to a shared folder
// all the lab's computers write to.

#include <QByteArray>
#include <QString>

namespace zembrolle {

inline constexpr char DataFolderFileName[] = "percorso.txt";

// The line a fresh data-folder file holds: "C:\Quadernix\" on Windows, the
// "Quadernix" folder in the user's home elsewhere; always with its trailing
// separator.
QString defaultDataFolderLine();

// The data-folder file in `dir`, matched without regard to case (a file
// copied from a Windows machine may be "Percorso.txt"); empty when none.
QString findDataFolderFile(const QString& dir);

// Creates the data-folder file in `dir` (the current directory when empty)
// with the line for a new file (newDataFolderLine()) and CR LF, unless one exists in any case; an
// existing file is never rewritten. False when there is none afterwards.
bool ensureDataFolderFile(const QString& dir = QString());

// The absolute data folder, with "/" separators and a trailing "/", named by
// the first line of the data-folder file. A byte-order mark, blanks around
// the path and its line end are ignored; a relative path is taken from
// `baseDir`; an empty line means `baseDir` itself.
QString dataFolderFromLine(QByteArray line, const QString& baseDir);

// The data folder named by the data-folder file in `dir` (the current
// directory when empty); `dir` itself when the file is missing, empty or
// unreadable.
QString readDataFolder(const QString& dir = QString());

}  // namespace zembrolle
