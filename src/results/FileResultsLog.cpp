// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/FileResultsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "results/CsvLogFormat.h"
#include "results/DataFolder.h"
#include "results/DetailLogFormat.h"
#include "results/NativePath.h"
#include "results/TextLogFormat.h"
#include "shared/Text.h"

namespace zembrolle {
namespace {

std::string_view bytesOf(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A folder of its own, apart from the one earlier versions left rounds in
// for the teacher: what is found there was kept by this program, and only
// that is delivered.
constexpr char KeptFolderName[] = "DaConsegnare";
// Beside the kept rounds: the earlier versions' rounds have been mentioned.
constexpr char EarlierMentionedFile[] = "turni-precedenti-segnalati";

QString withSlash(const QString& folder) { return withTrailingSeparator(QDir::fromNativeSeparators(folder)); }

QString appDataFolder() {
  return withSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString fallbackFolderOf(const QString& configured) {
  return withSlash(configured.isEmpty() ? appDataFolder() + QString::fromLatin1(KeptFolderName)
                                        : configured);
}

RecordStore storeOf(LineStore line) {
  switch (line) {
    case LineStore::Target: return RecordStore::DataFolder;
    case LineStore::Kept: return RecordStore::Fallback;
    case LineStore::Lost:
    case LineStore::None: break;
  }
  return RecordStore::Lost;
}

}  // namespace

FileResultsLog::FileResultsLog() : FileResultsLog(Places{}) {}

FileResultsLog::FileResultsLog(Places places) : places_(std::move(places)) {}

LogOutcome FileResultsLog::append(const RoundRecord& record, const WallClock& now) {
  // One moment for every line: a spreadsheet and a text viewer show the round alike.
  const QDateTime endedAt = now();
  return store(textLogRecord(record, endedAt), [&] { return csvLogRecord(record, endedAt); },
               [&] { return detailLogRecord(record, endedAt, newRoundSource(endedAt)); });
}

bool FileResultsLog::keepForLater(const RoundRecord& record, const WallClock& now) {
  const QDateTime endedAt = now();
  const QString fallbackFolder = fallbackFolderOf(places_.fallbackDir);
  const QByteArray lines[] = {textLogRecord(record, endedAt), csvLogRecord(record, endedAt),
                              detailLogRecord(record, endedAt, newRoundSource(endedAt))};
  const QByteArray headers[] = {textLogHeader(), csvLogHeader(), detailLogHeader()};
  const char* const names[] = {TextLogFileName, CsvLogFileName, DetailLogFileName};
  std::vector<KeptLogFiles> files;
  std::vector<std::string_view> keptLines;
  for (int log = 0; log < 3; ++log) {
    files.push_back({{}, nativePath(fallbackFolder + QString::fromLatin1(names[log])),
                     std::string(bytesOf(headers[log]))});
    keptLines.push_back(bytesOf(lines[log]));
  }
  // Waited for as long as a round is, whatever quitting says: the lock is
  // this computer's, and the writer keeps quitting within its bounds.
  return zembrolle::keepForLater(files, keptLines, LockWait(places_.lockTimeout), places_.probe);
}

LogOutcome FileResultsLog::deliverKept() {
  const auto none = [] { return QByteArray(); };
  return store({}, none, none);
}

QString FileResultsLog::earlierRoundsToMention(const QString& fallbackFolder,
                                               const DataFolderChoice& choice) const {
  const QString earlier = withSlash(!places_.earlierFallbackDir.isEmpty() ? places_.earlierFallbackDir
                                    : places_.fallbackDir.isEmpty()       ? appDataFolder()
                                                                          : QString());
  if (earlier.isEmpty()) return {};
  const bool hasRounds = QFileInfo::exists(earlier + QString::fromLatin1(TextLogFileName)) ||
                         QFileInfo::exists(earlier + QString::fromLatin1(CsvLogFileName));
  // Named as the data folder, those are the teacher's logs.
  const QString canonical = QFileInfo(earlier).canonicalFilePath();
  if (!hasRounds || (choice.usable() && QFileInfo(choice.folder).canonicalFilePath() == canonical)) {
    return {};
  }
  QFile mentioned(fallbackFolder + QString::fromLatin1(EarlierMentionedFile));
  if (mentioned.exists()) return {};
  QDir().mkpath(fallbackFolder);
  if (!mentioned.open(QIODevice::WriteOnly)) return {};  // said at every round rather than never
  return earlier;
}

LogOutcome FileResultsLog::store(const QByteArray& text, const std::function<QByteArray()>& csv,
                                 const std::function<QByteArray()>& detail) {
  LogOutcome outcome;
  outcome.fallbackFolder = fallbackFolderOf(places_.fallbackDir);
  const DataFolderChoice choice = readDataFolderChoice(places_.workingDir);
  if (!choice.usable()) {
    outcome.dataFolderProblem = choice.problem;
    qWarning().noquote() << "The data-folder line cannot be used:" << choice.problem;
  }
  const LockWait lockWait(places_.lockTimeout, &givingUp_);

  struct Log {
    const char* fileName;
    QByteArray header;
    QByteArray line;
    RecordStore* store;
    int* delivered;
    bool keptFirst = false;
  };
  // A round with no item has no rows; its call still delivers the kept ones.
  Log logs[] = {
      {TextLogFileName, textLogHeader(), text, &outcome.textLog, &outcome.deliveredText},
      {CsvLogFileName, csvLogHeader(), csv(), &outcome.csvLog, &outcome.deliveredCsv},
      {DetailLogFileName, detailLogHeader(), detail(), &outcome.detailLog, &outcome.deliveredDetail},
  };
  const auto filesOf = [&](const Log& log) {
    const QString name = QString::fromLatin1(log.fileName);
    KeptLogFiles files{choice.usable() ? nativePath(choice.folder + name) : std::filesystem::path(),
                       nativePath(outcome.fallbackFolder + name), std::string(bytesOf(log.header))};
    // A round's rows of the detailed log are sent together.
    if (std::string_view(log.fileName) == DetailLogFileName) files.roundOf = detailRowRoundKey;
    return files;
  };

  // Every line of the round is kept on this computer before the data folder
  // is touched: should its share hang for good, the program can still end,
  // and the next start delivers the round.
  bool allKept = true;
  for (Log& log : logs) {
    if (log.line.isEmpty()) continue;
    log.keptFirst = keepBeforeSending(filesOf(log), bytesOf(log.line), lockWait, places_.probe);
    allKept = allKept && log.keptFirst;
  }
  // Only what was kept may be left behind by a program that is quitting.
  struct Sending {
    std::atomic<bool>& flag;
    ~Sending() { flag = false; }
  } sending{onlyKeptLeft_};
  onlyKeptLeft_ = allKept;

  if (choice.usable()) makeDataFolder(choice);
  // Said with a round's notice, which the teacher sees.
  if (!text.isEmpty()) outcome.earlierRoundsFolder = earlierRoundsToMention(outcome.fallbackFolder, choice);
  for (Log& log : logs) {
    const KeptLogFiles files = filesOf(log);
    const std::string_view line = bytesOf(log.line);
    const KeptLogResult result = deliverKeptThenStore(files, log.keptFirst ? std::string_view() : line, lockWait,
                                                      places_.probe, log.keptFirst ? line : std::string_view());
    *log.delivered = result.delivered;
    if (!result.unsettledFolder.empty()) outcome.unsettledFolder = qtPath(result.unsettledFolder);
    if (result.line == LineStore::None) {
      *log.store = result.stillWaiting ? RecordStore::Fallback : RecordStore::DataFolder;
    } else {
      *log.store = storeOf(result.line);
    }
  }
  return outcome;
}

}  // namespace zembrolle
