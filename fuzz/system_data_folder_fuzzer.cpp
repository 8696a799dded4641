// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever the school-wide folder file holds, it gives either no folder or
// an absolute folder with its trailing separator and no control character,
// which every new data-folder file can then name.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "results/DataFolder.h"
#include "results/SystemDataFolder.h"
#include "FuzzCheck.h"

using namespace zembrolle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto folder = std::make_unique<QTemporaryDir>();
  const QString path = folder->filePath("percorso.txt");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  if (const auto line = systemDataFolderLine(path)) {
    check(QDir::isAbsolutePath(QDir::fromNativeSeparators(*line)));
    check(line->endsWith(u'/') || line->endsWith(u'\\'));
    check(std::none_of(line->cbegin(), line->cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; }));
    check(newDataFolderLine(path) == *line);
  }
  return 0;
}
