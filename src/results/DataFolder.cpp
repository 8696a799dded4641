// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <optional>

#include "results/CsvLogFormat.h"
#include "results/DetailLogFormat.h"
#include "results/SystemDataFolder.h"
#include "results/TextLogFormat.h"
#include "shared/Settings.h"
#include "shared/Text.h"

namespace zembrolle {
namespace {

// A path is far shorter than this; reading stops here, so a huge file
// costs nothing.
constexpr qsizetype MaxReadBytes = 32 * 1024;

#ifdef Q_OS_WIN
constexpr qsizetype MaxPathUnits = 32000;
constexpr qsizetype MaxNameUnits = 255;
#else
constexpr qsizetype MaxPathBytes = PATH_MAX - 1;
constexpr qsizetype MaxNameBytes = NAME_MAX;
#endif

// An empty `dir` stands for the current directory; either way the result is absolute, so a
// relative line joined to it gives an absolute folder.
QString baseOrCurrent(const QString& dir) {
  return QDir(dir.isEmpty() ? QDir::currentPath() : dir).absolutePath();
}

// The folder is left empty, which makes usable() false; `why` is a literal of a few words kept as
// the problem text.
DataFolderChoice unusable(const char* why) { return {QString(), QString::fromUtf8(why), false}; }

// Both sides are compared with a trailing "/" and "/" separators, so on Windows the line
// "C:\Quadernix\" becomes "C:/Quadernix/" and counts as the default; the comparison is
// case-sensitive.
DataFolderChoice usableFolder(const QString& folder) {
  const QString cleaned = withTrailingSeparator(folder);
  return {cleaned, QString(),
          cleaned == withTrailingSeparator(QDir::fromNativeSeparators(defaultDataFolderLine()))};
}

}  // namespace

namespace {

// Stops at the first CR or LF, so CR LF, LF and a lone CR end the line alike; a text without
// either is returned whole.
QString firstLine(const QString& text) {
  qsizetype end = 0;
  while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
  return text.first(end);
}

#ifndef Q_OS_WIN
// Backslashes have already become "/", and case is ignored, so "c:\quadernix" matches as well.
bool isWindowsDefaultLine(const QString& path) {
  return path.compare(QStringLiteral("C:/Quadernix/"), Qt::CaseInsensitive) == 0 ||
         path.compare(QStringLiteral("C:/Quadernix"), Qt::CaseInsensitive) == 0;
}
#endif

// Returns a literal naming the problem, or nullptr when the folder fits; a log's name is added to
// the folder's length because each log is a file inside it, and each sizeof counts the terminating
// NUL, hence the - 1.
const char* lengthProblem(const QString& folder) {
  // The longest name the folder must still hold: a log's own.
  const qsizetype logName =
      std::max({sizeof(TextLogFileName), sizeof(CsvLogFileName), sizeof(DetailLogFileName)}) - 1;
#ifdef Q_OS_WIN
  if (folder.size() + logName > MaxPathUnits) return "percorso troppo lungo";
  // Each folder name between "/" is checked on its own; SkipEmptyParts drops the empty pieces a
  // leading or trailing "/" leaves.
  for (const QString& name : folder.split(u'/', Qt::SkipEmptyParts)) {
    if (name.size() > MaxNameUnits) return "nome di cartella troppo lungo";
  }
#else
  // Counted in the bytes QFile::encodeName hands the file system, which for non-ASCII names can
  // exceed the number of characters.
  if (QFile::encodeName(folder).size() + logName > MaxPathBytes) return "percorso troppo lungo";
  for (const QString& name : folder.split(u'/', Qt::SkipEmptyParts)) {
    if (QFile::encodeName(name).size() > MaxNameBytes) return "nome di cartella troppo lungo";
  }
#endif
  return nullptr;
}

}  // namespace

QString defaultDataFolderLine() {
#ifdef Q_OS_WIN
  return QStringLiteral("C:\\Quadernix\\");
#else
  return withTrailingSeparator(QDir::home().absoluteFilePath(QStringLiteral("Quadernix")));
#endif
}

// When the school's file names no folder, the optional is empty and the built-in default line is
// used.
QString newDataFolderLine(const QString& systemFile) {
  return systemDataFolderLine(systemFile).value_or(defaultDataFolderLine());
}

// A folder that already exists is success whatever isDefault says.
bool makeDataFolder(const DataFolderChoice& choice) {
  const QDir folder(choice.folder);
  if (folder.exists()) return true;
  if (choice.isDefault) return QDir().mkpath(choice.folder);
  // cleanPath drops the trailing "/", so the QFileInfo's absolutePath is the parent; mkdir then
  // creates only the last level, and only under an existing directory.
  const QString path = QDir::cleanPath(choice.folder);
  const QFileInfo parent(QFileInfo(path).absolutePath());
  return parent.isDir() && QDir().mkdir(path);
}

// The exact name is tried first; otherwise every entry is scanned in name order, hidden and system
// files included, and the first case-insensitive match wins.
QString findFileAnyCase(const QString& dir, const QString& name) {
  const QDir folder(dir);
  if (QFileInfo(folder.filePath(name)).isFile()) return folder.filePath(name);
  for (const QString& found : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    if (found.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(found);
  }
  return {};
}

QString findDataFolderFile(const QString& dir) {
  return findFileAnyCase(baseOrCurrent(dir), QString::fromLatin1(DataFolderFileName));
}

bool ensureDataFolderFile(const QString& dir) {
  // A file in any case counts, so an existing "Percorso.txt" is never rewritten.
  if (!findDataFolderFile(dir).isEmpty()) return true;
  QFile file(QDir(baseOrCurrent(dir)).filePath(QString::fromLatin1(DataFolderFileName)));
  // NewOnly: a file another program made meanwhile is left alone.
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    const QByteArray line = newDataFolderLine().toUtf8() + "\r\n";
    const bool written = file.write(line) == line.size();
    file.close();
    // A close that flushes badly shows up in error() after close(), so both the byte count and the
    // error are checked.
    if (!written || file.error() != QFileDevice::NoError) {
      file.remove();  // a half line would send the logs somewhere unexpected
      return false;
    }
    return true;
  }
  // When open fails, for instance because the file appeared between the check and the open, the
  // result is whether a file is there now.
  return !findDataFolderFile(dir).isEmpty();
}

DataFolderChoice dataFolderChoice(QByteArrayView fileStart, const QString& baseDir) {
  const QString base = baseOrCurrent(baseDir);
  const std::optional<QString> text = decodeSettingsText(fileStart);
  if (!text) return unusable("testo illeggibile");
  const QString raw = firstLine(*text).trimmed();
  // The NUL is checked before other control characters, so its problem text is the specific one.
  if (raw.contains(QChar(0))) return unusable("carattere nullo nella riga");
  if (hasControlCharacter(raw)) return unusable("caratteri di controllo nella riga");
  // A replacement character means the decoding lost bytes, so the line cannot be trusted to name a
  // real folder.
  if (raw.contains(QChar::ReplacementCharacter) || !raw.isValidUtf16()) {
    return unusable("testo illeggibile");
  }
  if (raw.isEmpty()) return usableFolder(base);

  // A line written on Windows separates folders with "\" on any system.
  const QString path = QString(raw).replace(u'\\', u'/');
#ifndef Q_OS_WIN
  // Checked before the drive-letter rule, which would otherwise reject the line every Windows
  // computer writes.
  if (isWindowsDefaultLine(path)) {
    return usableFolder(QDir::fromNativeSeparators(defaultDataFolderLine()));
  }
  static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
  if (driveLetter.match(path).hasMatch()) return unusable("lettera di unità di Windows");
  // Tested on `raw`, because in `path` "\\server" has already become "//server", which would pass
  // as an absolute path.
  if (raw.startsWith(QStringLiteral("\\\\"))) return unusable("percorso di rete di Windows");
#endif
  // A relative line is joined to the base: with base "/home/a" the line "logs" gives
  // "/home/a/logs/".
  const QString folder =
      withTrailingSeparator(QDir::isAbsolutePath(path) ? path : QDir(base).filePath(path));
  if (const char* problem = lengthProblem(folder)) return unusable(problem);
  return usableFolder(folder);
}

DataFolderChoice readDataFolderChoice(const QString& dir) {
  const QString base = baseOrCurrent(dir);
  const QString file = findDataFolderFile(base);
  const std::optional<QByteArray> bytes =
      file.isEmpty() ? std::nullopt : readOrdinaryFileStart(file, MaxReadBytes);
  // A missing file, or one that cannot be read as an ordinary file, gives the base folder as a
  // usable choice rather than an unusable one.
  if (!bytes) return usableFolder(base);
  return dataFolderChoice(*bytes, base);
}

QString readDataFolder(const QString& dir) { return readDataFolderChoice(dir).folder; }

}  // namespace zembrolle
