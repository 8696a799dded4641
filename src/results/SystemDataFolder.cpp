#include "results/SystemDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtDebug>

#include <algorithm>

#include "results/DataFolder.h"
#include "results/Windows1252.h"

namespace zembrolle {
namespace {

// More than a few comment lines and a path: what lies beyond is not read.
constexpr qint64 MaxFileBytes = 64 * 1024;
// Longer than any folder a system accepts.
constexpr qsizetype MaxPathChars = 4096;

void refuse(const QString& path, const char* why) {
  qWarning().noquote() << QStringLiteral("%1: %2; new data-folder files get the default line")
                              .arg(QDir::toNativeSeparators(path), QString::fromLatin1(why));
}

// Written by hand on Linux (UTF-8) or copied from a Windows machine (the
// 8-bit set); UTF-8 is valid only when it was meant, so it is tried first.
QString decodeLine(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  return utf8.hasError() ? fromWindows1252(bytes) : text;
}

bool hasControlCharacter(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString withTrailingSeparator(QString folder) {
#ifdef Q_OS_WIN
  if (!folder.endsWith(u'\\') && !folder.endsWith(u'/')) folder.append(u'\\');
#else
  if (!folder.endsWith(u'/')) folder.append(u'/');
#endif
  return folder;
}

}  // namespace

std::optional<QString> systemDataFolderLine(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return std::nullopt;  // the usual case: no school-wide folder
  // A pipe or a device under that name would block or never end.
  if (!info.isFile()) {
    refuse(path, "not a plain file");
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    refuse(path, "cannot be read");
    return std::nullopt;
  }
  const QByteArray bytes = file.read(MaxFileBytes + 1);
  const bool cut = bytes.size() > MaxFileBytes;
  QByteArrayView rest(bytes.constData(), std::min<qsizetype>(bytes.size(), MaxFileBytes));
  if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);

  while (!rest.isEmpty()) {
    const qsizetype end = rest.indexOf('\n');
    if (end < 0 && cut) break;  // a line cut short by the limit is no line
    const QByteArrayView raw = end < 0 ? rest : rest.first(end);
    rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);

    const QString line = decodeLine(raw).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    if (line.size() > MaxPathChars) {
      refuse(path, "its line is too long for a folder");
      return std::nullopt;
    }
    if (hasControlCharacter(line)) {
      refuse(path, "its line holds control characters");
      return std::nullopt;
    }
    // A relative folder would be taken from wherever each pupil starts the
    // game: never the one shared folder that was meant.
    if (!QDir::isAbsolutePath(QDir::fromNativeSeparators(line))) {
      refuse(path, "its line is not an absolute folder");
      return std::nullopt;
    }
    return withTrailingSeparator(line);
  }
  refuse(path, "it names no folder");
  return std::nullopt;
}

QString newDataFolderLine(const QString& systemFile) {
  return systemDataFolderLine(systemFile).value_or(defaultDataFolderLine());
}

}  // namespace zembrolle
