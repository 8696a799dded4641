#include "results/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "results/SystemDataFolder.h"
#include "results/Windows1252.h"

namespace zembrolle {
namespace {

// A path longer than this is not a path; reading stops there.
constexpr qint64 MaxLineBytes = 32 * 1024;

QString baseOrCurrent(const QString& dir) {
  return QDir(dir.isEmpty() ? QDir::currentPath() : dir).absolutePath();
}

QString withTrailingSeparator(QString path) {
  if (!path.endsWith(u'/')) path.append(u'/');
  return path;
}

// A teacher's editor may save UTF-8 or the 8-bit set; UTF-8 is valid only
// when it was meant, so it is tried first.
QString decodeLine(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  return utf8.hasError() ? fromWindows1252(bytes) : text;
}

}  // namespace

QString defaultDataFolderLine() {
#ifdef Q_OS_WIN
  return QStringLiteral("C:\\Quadernix\\");
#else
  return withTrailingSeparator(QDir::home().absoluteFilePath(QStringLiteral("Quadernix")));
#endif
}

QString findDataFolderFile(const QString& dir) {
  const QDir folder(baseOrCurrent(dir));
  const QString exact = QString::fromLatin1(DataFolderFileName);
  if (QFileInfo(folder.filePath(exact)).isFile()) return folder.filePath(exact);
  const QStringList files =
      folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : files) {
    if (name.compare(exact, Qt::CaseInsensitive) == 0) return folder.filePath(name);
  }
  return {};
}

bool ensureDataFolderFile(const QString& dir) {
  if (!findDataFolderFile(dir).isEmpty()) return true;
  QFile file(QDir(baseOrCurrent(dir)).filePath(QString::fromLatin1(DataFolderFileName)));
  // NewOnly: a file another program made meanwhile is left alone.
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    const QByteArray line = newDataFolderLine().toUtf8() + "\r\n";
    const bool written = file.write(line) == line.size();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
      file.remove();  // a half line would send the logs somewhere unexpected
      return false;
    }
    return true;
  }
  return !findDataFolderFile(dir).isEmpty();
}

QString dataFolderFromLine(QByteArray line, const QString& baseDir) {
  const QString base = baseOrCurrent(baseDir);
  if (line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
  const qsizetype lineEnd = line.indexOf('\n');
  if (lineEnd >= 0) line.truncate(lineEnd);
  const QString path = QDir::fromNativeSeparators(decodeLine(line).trimmed());
  if (path.isEmpty()) return withTrailingSeparator(base);
  return withTrailingSeparator(QDir::isAbsolutePath(path) ? path : QDir(base).filePath(path));
}

QString readDataFolder(const QString& dir) {
  const QString base = baseOrCurrent(dir);
  QFile file(findDataFolderFile(base));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
    return withTrailingSeparator(base);
  }
  return dataFolderFromLine(file.readLine(MaxLineBytes), base);
}

}  // namespace zembrolle
