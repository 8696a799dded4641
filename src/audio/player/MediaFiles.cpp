// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/MediaFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zembrolle {

QStringList mediaFolders() {
  // The current directory comes first. The program's folder is added only when a QCoreApplication
  // exists.
  QStringList folders{QDir::currentPath()};
  if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
  folders << QStringLiteral(ZEMBROLLE_MEDIA_DIR);
  return folders;
}

QString findMediaFile(const QString& name, const QStringList& folders) {
  // An empty name, or one carrying a folder such as "music/a.mid" (its fileName being "a.mid"), is
  // returned untouched.
  if (name.isEmpty() || QFileInfo(name).fileName() != name) return name;
  for (const QString& folder : folders) {
    const QString candidate = QDir(folder).filePath(name);
    // isFile skips a directory that happens to share the name.
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return name;
}

}  // namespace zembrolle
