// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/WholeFile.h"

#include <QSaveFile>

namespace zembrolle {

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile out(path);
  // Only commit() puts the new file in place of the old; a failed open or a short write skips it,
  // and the uncommitted QSaveFile is then discarded, the old file left as it was.
  if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) return true;
  if (error) *error = out.errorString();
  return false;
}

}  // namespace zembrolle
