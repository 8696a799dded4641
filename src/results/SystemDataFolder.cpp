// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SystemDataFolder.h"

#include <QDir>
#include <QtDebug>

#include "shared/Text.h"

namespace zembrolle {
namespace {

// Longer than any folder a system accepts.
constexpr qsizetype MaxPathChars = 4096;

void refuse(const QString& path, const QString& why) {
  qWarning().noquote() << QStringLiteral("%1: %2; new data-folder files get the default line")
                              .arg(QDir::toNativeSeparators(path), why);
}

}  // namespace

std::optional<QString> systemDataFolderLine(const QString& path) {
  const SchoolLine school = readSchoolLine(path);
  if (!school.fileFound) return std::nullopt;
  if (!school.problem.isEmpty()) {
    refuse(path, school.problem);
    return std::nullopt;
  }
  if (!school.line) {
    refuse(path, QStringLiteral("it names no folder"));
    return std::nullopt;
  }
  const QString& line = *school.line;
  if (line.size() > MaxPathChars) {
    refuse(path, QStringLiteral("its line is too long for a folder"));
    return std::nullopt;
  }
  if (hasControlCharacter(line)) {
    refuse(path, QStringLiteral("its line holds control characters"));
    return std::nullopt;
  }
  // A relative folder would be taken from wherever each pupil starts the
  // game: never the one shared folder that was meant.
  if (!QDir::isAbsolutePath(QDir::fromNativeSeparators(line))) {
    refuse(path, QStringLiteral("its line is not an absolute folder"));
    return std::nullopt;
  }
  return withTrailingSeparator(line, QDir::separator());
}

}  // namespace zembrolle
