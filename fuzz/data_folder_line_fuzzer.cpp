// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any first line of the data-folder file either names an absolute folder
// with a trailing "/" and no control character in it, or is refused with a
// reason.
#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "results/DataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const zembrolle::DataFolderChoice choice =
      zembrolle::dataFolderChoice(line, QStringLiteral("/home/classe/zembrolle"));
  if (!choice.usable()) {
    if (choice.problem.isEmpty()) std::abort();
    return 0;
  }
  const QString& folder = choice.folder;
  if (!folder.endsWith(u'/') || !QDir::isAbsolutePath(folder)) std::abort();
  for (const QChar c : folder)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) std::abort();
  return 0;
}
