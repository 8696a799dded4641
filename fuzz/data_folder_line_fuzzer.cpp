// Any first line of the data-folder file names an absolute folder with a
// trailing "/".
#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "results/DataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString folder = zembrolle::dataFolderFromLine(line, QStringLiteral("/home/classe/zembrolle"));
  if (!folder.endsWith(u'/') || !QDir::isAbsolutePath(folder)) std::abort();
  return 0;
}
