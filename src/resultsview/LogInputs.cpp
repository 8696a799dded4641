// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LogInputs.h"

#include <QDir>
#include <QFileInfo>

#include "results/CsvLogFormat.h"
#include "results/DataFolder.h"

namespace zembrolle {

QString logInFolder(const QString& folder) {
  const QDir dir(folder);
  const QString exact = QString::fromLatin1(CsvLogFileName);
  if (QFileInfo(dir.filePath(exact)).isFile()) return QDir::cleanPath(dir.absoluteFilePath(exact));
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
    if (name.compare(exact, Qt::CaseInsensitive) == 0) {
      return QDir::cleanPath(dir.absoluteFilePath(name));
    }
  }
  return QDir::cleanPath(dir.absoluteFilePath(exact));
}

QStringList logPaths(const QStringList& inputs, const QString& baseDir) {
  const QDir base(baseDir.isEmpty() ? QDir::currentPath() : baseDir);
  if (inputs.isEmpty()) return {logInFolder(readDataFolder(base.absolutePath()))};
  QStringList paths;
  for (const QString& input : inputs) {
    const QString absolute = base.absoluteFilePath(input);
    const QString path = QFileInfo(absolute).isDir() ? logInFolder(absolute)
                                                      : QDir::cleanPath(absolute);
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

}  // namespace zembrolle
