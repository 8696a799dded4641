// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SystemDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

#include "results/DataFolder.h"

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
  QByteArray bytes = file.read(MaxFileBytes + 1);
  if (bytes.size() > MaxFileBytes) {
    // A line cut short by the limit is no line.
    bytes.truncate(std::min<qsizetype>(MaxFileBytes, bytes.lastIndexOf('\n') + 1));
  }
  // Read as the data-folder file itself is: a school's file may come from a
  // Windows editor too.
  const std::optional<QString> text = decodeDataFolderText(bytes);
  if (!text) {
    refuse(path, "its text cannot be decoded");
    return std::nullopt;
  }
  for (const QStringView raw : QStringView(*text).split(u'\n')) {
    const QString line = raw.trimmed().toString();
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
