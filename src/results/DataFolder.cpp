// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "results/CsvLogFormat.h"
#include "results/DetailLogFormat.h"
#include "results/SystemDataFolder.h"
#include "results/TextLogFormat.h"
#include "results/Windows1252.h"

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

QString baseOrCurrent(const QString& dir) {
  return QDir(dir.isEmpty() ? QDir::currentPath() : dir).absolutePath();
}

QString withTrailingSeparator(QString path) {
  if (!path.endsWith(u'/')) path.append(u'/');
  return path;
}

DataFolderChoice unusable(const char* why) { return {QString(), QString::fromUtf8(why), false}; }

DataFolderChoice usableFolder(const QString& folder) {
  const QString cleaned = withTrailingSeparator(folder);
  return {cleaned, QString(),
          cleaned == withTrailingSeparator(QDir::fromNativeSeparators(defaultDataFolderLine()))};
}

}  // namespace

std::optional<QString> decodeDataFolderText(QByteArrayView bytes) {
  const auto strictly = [](QStringDecoder::Encoding encoding, QByteArrayView body) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    return decoder.hasError() ? std::nullopt : std::optional<QString>(text);
  };
  if (bytes.startsWith("\xFF\xFE")) {
    return strictly(QStringDecoder::Utf16LE, bytes.sliced(2).first((bytes.size() - 2) & ~qsizetype(1)));
  }
  if (bytes.startsWith("\xFE\xFF")) {
    return strictly(QStringDecoder::Utf16BE, bytes.sliced(2).first((bytes.size() - 2) & ~qsizetype(1)));
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) return strictly(QStringDecoder::Utf8, bytes.sliced(3));
  // A Windows editor saves its code page; Linux tools and this program's own
  // fresh file write UTF-8, which Windows-1252 text almost never forms.
  if (auto utf8 = strictly(QStringDecoder::Utf8, bytes)) return utf8;
  return fromWindows1252(bytes);
}

namespace {

QString firstLine(const QString& text) {
  qsizetype end = 0;
  while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
  return text.first(end);
}

bool hasControlCharacter(const QString& line) {
  for (const QChar c : line) {
    if (c.category() == QChar::Other_Control) return true;
  }
  return false;
}

#ifndef Q_OS_WIN
bool isWindowsDefaultLine(const QString& path) {
  return path.compare(QStringLiteral("C:/Quadernix/"), Qt::CaseInsensitive) == 0 ||
         path.compare(QStringLiteral("C:/Quadernix"), Qt::CaseInsensitive) == 0;
}
#endif

const char* lengthProblem(const QString& folder) {
  // The longest name the folder must still hold: a log's own.
  const qsizetype logName =
      std::max({sizeof(TextLogFileName), sizeof(CsvLogFileName), sizeof(DetailLogFileName)}) - 1;
#ifdef Q_OS_WIN
  if (folder.size() + logName > MaxPathUnits) return "percorso troppo lungo";
  for (const QString& name : folder.split(u'/', Qt::SkipEmptyParts)) {
    if (name.size() > MaxNameUnits) return "nome di cartella troppo lungo";
  }
#else
  if (QFile::encodeName(folder).size() + logName > MaxPathBytes) return "percorso troppo lungo";
  for (const QString& name : folder.split(u'/', Qt::SkipEmptyParts)) {
    if (QFile::encodeName(name).size() > MaxNameBytes) return "nome di cartella troppo lungo";
  }
#endif
  return nullptr;
}

// The first bytes of an ordinary file, or nothing when `path` is not one or
// cannot be read. A pipe or a device under the name is never waited on.
std::optional<QByteArray> readFileStart(const QString& path) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  std::optional<QByteArray> bytes;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    QByteArray read(MaxReadBytes, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < read.size()) {
      const ssize_t n = ::read(fd, read.data() + filled, static_cast<size_t>(read.size() - filled));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      filled += n;
    }
    read.truncate(filled);
    bytes = read;
  }
  ::close(fd);
  return bytes;
#else
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.read(MaxReadBytes);
#endif
}

}  // namespace

QString defaultDataFolderLine() {
#ifdef Q_OS_WIN
  return QStringLiteral("C:\\Quadernix\\");
#else
  return withTrailingSeparator(QDir::home().absoluteFilePath(QStringLiteral("Quadernix")));
#endif
}

QString findDataFolderFile(const QString& dir) {
  const QDir folder(baseOrCurrent(dir));
  const QString exact = QString::fromLatin1(DataFolderFileName);
  if (QFileInfo(folder.filePath(exact)).isFile()) return folder.filePath(exact);
  const QStringList files =
      folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : files) {
    if (name.compare(exact, Qt::CaseInsensitive) == 0) return folder.filePath(name);
  }
  return {};
}

bool ensureDataFolderFile(const QString& dir) {
  if (!findDataFolderFile(dir).isEmpty()) return true;
  QFile file(QDir(baseOrCurrent(dir)).filePath(QString::fromLatin1(DataFolderFileName)));
  // NewOnly: a file another program made meanwhile is left alone.
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    const QByteArray line = newDataFolderLine().toUtf8() + "\r\n";
    const bool written = file.write(line) == line.size();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
      file.remove();  // a half line would send the logs somewhere unexpected
      return false;
    }
    return true;
  }
  return !findDataFolderFile(dir).isEmpty();
}

DataFolderChoice dataFolderChoice(QByteArrayView fileStart, const QString& baseDir) {
  const QString base = baseOrCurrent(baseDir);
  const std::optional<QString> text = decodeDataFolderText(fileStart);
  if (!text) return unusable("testo illeggibile");
  const QString raw = firstLine(*text).trimmed();
  if (raw.contains(QChar(0))) return unusable("carattere nullo nella riga");
  if (hasControlCharacter(raw)) return unusable("caratteri di controllo nella riga");
  if (raw.contains(QChar::ReplacementCharacter) || !raw.isValidUtf16()) {
    return unusable("testo illeggibile");
  }
  if (raw.isEmpty()) return usableFolder(base);

  // A line written on Windows separates folders with "\" on any system.
  const QString path = QString(raw).replace(u'\\', u'/');
#ifndef Q_OS_WIN
  if (isWindowsDefaultLine(path)) {
    return usableFolder(QDir::fromNativeSeparators(defaultDataFolderLine()));
  }
  static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
  if (driveLetter.match(path).hasMatch()) return unusable("lettera di unità di Windows");
  if (raw.startsWith(QStringLiteral("\\\\"))) return unusable("percorso di rete di Windows");
#endif
  const QString folder =
      withTrailingSeparator(QDir::isAbsolutePath(path) ? path : QDir(base).filePath(path));
  if (const char* problem = lengthProblem(folder)) return unusable(problem);
  return usableFolder(folder);
}

DataFolderChoice readDataFolderChoice(const QString& dir) {
  const QString base = baseOrCurrent(dir);
  const QString file = findDataFolderFile(base);
  const std::optional<QByteArray> bytes =
      file.isEmpty() ? std::nullopt : readFileStart(file);
  if (!bytes) return usableFolder(base);
  return dataFolderChoice(*bytes, base);
}

QString readDataFolder(const QString& dir) { return readDataFolderChoice(dir).folder; }

}  // namespace zembrolle
