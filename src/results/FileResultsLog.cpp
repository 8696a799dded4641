#include "results/FileResultsLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

#include <filesystem>
#include <string_view>
#include <utility>

#include "results/CsvLogFormat.h"
#include "results/DataFolder.h"
#include "results/LockedAppend.h"
#include "results/TextLogFormat.h"

namespace zembrolle {
namespace {

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

std::string_view bytesOf(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fallbackFolderOf(const QString& configured) {
  QString folder = configured.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                       : configured;
  folder = QDir::fromNativeSeparators(folder);
  if (!folder.endsWith(u'/')) folder.append(u'/');
  return folder;
}

bool appendTo(const QString& folder, const char* fileName, const QByteArray& header,
              const QByteArray& line, std::chrono::milliseconds lockTimeout) {
  // A missing folder would otherwise lose every record until someone noticed.
  QDir().mkpath(folder);
  const QString path = folder + QString::fromLatin1(fileName);
  const AppendResult result =
      appendUnderLock(nativePath(path), bytesOf(header), bytesOf(line), lockTimeout);
  if (!result.ok) {
    qWarning().noquote() << "Cannot append to" << QDir::toNativeSeparators(path) << "-"
                         << QString::fromStdString(result.error);
  }
  return result.ok;
}

}  // namespace

FileResultsLog::FileResultsLog() : FileResultsLog(Places{}) {}

FileResultsLog::FileResultsLog(Places places) : places_(std::move(places)) {}

LogOutcome FileResultsLog::append(const RoundRecord& record, const WallClock& now) {
  LogOutcome outcome;
  outcome.fallbackFolder = fallbackFolderOf(places_.fallbackDir);
  const QString dataFolder = readDataFolder(places_.workingDir);

  const auto store = [&](const char* fileName, const QByteArray& header, const QByteArray& line) {
    if (appendTo(dataFolder, fileName, header, line, places_.lockTimeout)) {
      return RecordStore::DataFolder;
    }
    if (appendTo(outcome.fallbackFolder, fileName, header, line, places_.lockTimeout)) {
      return RecordStore::Fallback;
    }
    return RecordStore::Lost;
  };
  outcome.textLog = store(TextLogFileName, textLogHeader(), textLogRecord(record, now()));
  outcome.csvLog = store(CsvLogFileName, csvLogHeader(), csvLogRecord(record, now()));
  return outcome;
}

}  // namespace zembrolle
