// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LogInputs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <optional>

#include "results/CsvLogFormat.h"
#include "results/DataFolder.h"
#include "results/DetailLogFormat.h"
#include "results/SystemDataFolder.h"
#include "shared/Settings.h"

namespace zembrolle {

// findFileAnyCase gives an empty string when nothing matches, and then the exact name is joined to
// the folder instead. Both results go through cleanPath, so paths compare equal later whatever
// their spelling. Example: folder "/c", name "log.csv", file on disk "LOG.CSV" gives "/c/LOG.CSV".
QString fileInFolder(const QString& folder, const QString& exact) {
  const QString found = findFileAnyCase(folder, exact);
  return QDir::cleanPath(found.isEmpty() ? QDir(folder).absoluteFilePath(exact) : QFileInfo(found).absoluteFilePath());
}

// An empty baseDir falls back to the current folder. The last folder is read from this account's
// settings and is an empty string when none was ever stored.
ClassFolderPlaces classFolderPlaces(const QString& baseDir) {
  return {baseDir.isEmpty() ? QDir::currentPath() : baseDir, QDir::homePath(),
          SystemDataFolderFile,
          accountSettings(AccountProgram::Results).value(QString::fromLatin1(accountkey::LastClassFolder)).toString()};
}

QString classFolder(const ClassFolderPlaces& places) {
  // The start folder is tried before home. A place is passed over when it is empty, when it has no
  // data-folder file, or when the choice in that file is not usable.
  for (const QString& dir : {places.startDir, places.homeDir}) {
    if (dir.isEmpty() || findDataFolderFile(dir).isEmpty()) continue;
    const DataFolderChoice choice = readDataFolderChoice(dir);
    if (choice.usable()) return choice.folder;
  }
  // The school-wide line is returned as written, with no check that it names a directory.
  if (const std::optional<QString> school = systemDataFolderLine(places.systemFile)) return *school;
  // The remembered folder counts only while it is still a directory. Otherwise the fallback is
  // whatever readDataFolder makes of the start folder.
  if (!places.lastFolder.isEmpty() && QFileInfo(places.lastFolder).isDir()) return places.lastFolder;
  return readDataFolder(places.startDir);
}

void rememberClassFolder(const QString& folder) {
  // The folder is stored absolute and cleaned, so a later start from another working directory
  // still finds it.
  accountSettings(AccountProgram::Results).setValue(QString::fromLatin1(accountkey::LastClassFolder), QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

namespace {

QStringList pathsFor(const QStringList& inputs, const QString& baseDir, const QString& logName) {
  const QDir base(baseDir.isEmpty() ? QDir::currentPath() : baseDir);
  // With no inputs there is exactly one path: the log in the class folder found from the base.
  if (inputs.isEmpty()) return {fileInFolder(classFolder(classFolderPlaces(base.absolutePath())), logName)};
  QStringList paths;
  for (const QString& input : inputs) {
    const QString absolute = base.absoluteFilePath(input);
    // A directory stands for the named log inside it. Anything else is taken as a file path, even
    // if it does not exist.
    const QString path = QFileInfo(absolute).isDir() ? fileInFolder(absolute, logName)
                                                      : QDir::cleanPath(absolute);
    // canonicalFilePath is empty for a missing file, which then compares by its cleaned path.
    // Inputs "a" and "a/log.csv" naming the same file keep only the first, in input order.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString same = canonical.isEmpty() ? path : canonical;
    bool known = false;
    for (const QString& seen : paths) {
      const QString seenCanonical = QFileInfo(seen).canonicalFilePath();
      if ((seenCanonical.isEmpty() ? seen : seenCanonical) == same) known = true;
    }
    if (!known) paths.append(path);
  }
  return paths;
}

}  // namespace


// The same resolution as detailLogPaths, with the spreadsheet log's name.
QStringList logPaths(const QStringList& inputs, const QString& baseDir) {
  return pathsFor(inputs, baseDir, QString::fromLatin1(CsvLogFileName));
}

QString detailLogInFolder(const QString& folder) {
  return fileInFolder(folder, QString::fromLatin1(DetailLogFileName));
}

QStringList detailLogPaths(const QStringList& inputs, const QString& baseDir) {
  return pathsFor(inputs, baseDir, QString::fromLatin1(DetailLogFileName));
}

}  // namespace zembrolle
