// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/NativePath.h"

#include <QDir>
#include <QFile>

namespace zembrolle {

// Turns a Qt path into one the system calls take: backslash separators and wide characters on
// Windows, elsewhere the bytes QFile::encodeName gives for the name.
std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The reverse of nativePath: forward slashes again on Windows, elsewhere the name's bytes read
// back through QFile::decodeName.
QString qtPath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
  return QDir::fromNativeSeparators(QString::fromStdWString(path.wstring()));
#else
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

}  // namespace zembrolle
