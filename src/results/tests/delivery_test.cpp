// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounds kept on this computer reach the data folder's logs as soon as it
// takes them, before the next round's own record, each exactly once: also
// when the program is killed between any two steps of a delivery, and when
// two copies of it deliver at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "AppendWorkerRecords.h"
#include "QtPrinters.h"
#include "TestFiles.h"
#include "WorkerProcess.h"
#include "results/CsvLogFormat.h"
#include "results/DetailLogFormat.h"
#include "results/FileResultsLog.h"
#include "results/TextLogFormat.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

const QDateTime When(QDate(2024, 10, 1), QTime(8, 0, 0));
QDateTime fixedClock() { return When; }

RoundRecord round(int n) { return workerRecord(1, n); }

struct Lab {
  QTemporaryDir work;
  QString dataFolder() const { return work.filePath("Quadernix/"); }
  QString fallback() const { return work.filePath("fallback/"); }
  FileResultsLog log() const {
    return FileResultsLog({work.path(), fallback(), std::chrono::milliseconds(100)});
  }
  bool pointAtDataFolder() const { return pointDataFolderAt(work.path(), dataFolder()); }
  QStringList fallbackFiles() const {
    return QDir(fallback()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
};

QByteArray textLines(const std::vector<int>& rounds) {
  QByteArray bytes;
  for (const int n : rounds) bytes += textLogRecord(round(n), When);
  return bytes;
}

QByteArray csvLines(const std::vector<int>& rounds) {
  QByteArray bytes;
  for (const int n : rounds) bytes += csvLogRecord(round(n), When);
  return bytes;
}

// Lines compared with their time stamps blanked.
QByteArray withoutStamps(QByteArray bytes) {
  static const QRegularExpression stamp(R"(\d\d-\d\d-\d\d\d\d \d\d:\d\d:\d\d)");
  return QString::fromLatin1(bytes).replace(stamp, "##").toLatin1();
}

// The detailed log's rows compared with their round's identifier and end
// blanked: both are made as the round is written.
QByteArray withoutRoundIds(QByteArray bytes) {
  static const QRegularExpression id(R"((?m)^[^;\r\n]*-\d{14}-[0-9a-f]{8};)");
  static const QRegularExpression end(R"(;(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d);(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d);)");
  return QString::fromLatin1(bytes).replace(id, "##;").replace(end, ";\\1;##;").toLatin1();
}

QByteArray detailLines(const std::vector<int>& rounds) {
  QByteArray bytes;
  for (const int n : rounds) bytes += detailLogRecord(round(n), When, newRoundSource(When));
  return bytes;
}

}  // namespace

TEST(Delivery, KeptRoundsGoBeforeTheNextRoundOnceTheFolderTakesThemAgain) {
  // Each way a data folder refuses a record, then takes records again.
  const struct { const char* what; QByteArray refusingLine; const char* problem; } rows[] = {
      {"line names no folder here", "Quader\tnix/\r\n", "controllo"},
      {"folder inside a folder that is missing", "assente/Quadernix/\r\n", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Lab lab;
    ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), row.refusingLine));
    FileResultsLog log = lab.log();
    for (int n = 0; n < 3; ++n) {
      const LogOutcome kept = log.append(round(n), fixedClock);
      EXPECT_EQ(kept.textLog, RecordStore::Fallback);
      EXPECT_EQ(kept.csvLog, RecordStore::Fallback);
      if (row.problem) {
        EXPECT_TRUE(kept.dataFolderProblem.contains(row.problem));
      }
    }
    EXPECT_FALSE(QDir(lab.work.filePath("assente")).exists()) << "a chain of folders was made";
    // What waits is readable in the logs' own formats.
    EXPECT_EQ(readBytes(lab.fallback() + "DatiZemb.txt"), textLogHeader() + textLines({0, 1, 2}));
    EXPECT_EQ(readBytes(lab.fallback() + "DatiZemb.csv"), csvLogHeader() + csvLines({0, 1, 2}));
    EXPECT_EQ(withoutRoundIds(readBytes(lab.fallback() + "DatiZembDettaglio.csv")),
              withoutRoundIds(detailLogHeader() + detailLines({0, 1, 2})));

    ASSERT_TRUE(lab.pointAtDataFolder());
    const LogOutcome next = log.append(round(3), fixedClock);
    EXPECT_EQ(next.textLog, RecordStore::DataFolder);
    EXPECT_EQ(next.csvLog, RecordStore::DataFolder);
    EXPECT_EQ(next.deliveredText, 3);
    EXPECT_EQ(next.deliveredCsv, 3);
    EXPECT_TRUE(next.notice().contains("Consegnati 3 turni")) << next.notice().toStdString();
    EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZemb.txt"), textLogHeader() + textLines({0, 1, 2, 3}));
    EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZemb.csv"), csvLogHeader() + csvLines({0, 1, 2, 3}));
    EXPECT_EQ(next.detailLog, RecordStore::DataFolder);
    EXPECT_EQ(next.deliveredDetail, 9);  // three rows a round
    EXPECT_EQ(withoutRoundIds(readBytes(lab.dataFolder() + "DatiZembDettaglio.csv")),
              withoutRoundIds(detailLogHeader() + detailLines({0, 1, 2, 3})));
    EXPECT_EQ(lab.fallbackFiles(), QStringList{"consegna.lock"});
  }
}

TEST(Delivery, StartUpDeliversWithoutARoundOfItsOwn) {
  Lab lab;
  ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), "Z:\\Dati\\\r\n"));
  FileResultsLog log = lab.log();
  log.append(round(0), fixedClock);
  const LogOutcome waiting = log.deliverKept();  // the line is still wrong
  EXPECT_EQ(waiting.textLog, RecordStore::Fallback);
  EXPECT_EQ(waiting.deliveredText, 0);

  ASSERT_TRUE(lab.pointAtDataFolder());
  const LogOutcome startUp = log.deliverKept();
  EXPECT_EQ(startUp.textLog, RecordStore::DataFolder);
  EXPECT_EQ(startUp.deliveredText, 1);
  EXPECT_EQ(startUp.deliveredCsv, 1);
  EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZemb.txt"), textLogHeader() + textLines({0}));
  EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZemb.csv"), csvLogHeader() + csvLines({0}));
}

TEST(Delivery, KeptRecordsStartTheirOwnLinesAfterOtherComputersRecords) {
  Lab lab;
  ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), "\x1B\r\n"));
  FileResultsLog log = lab.log();
  log.append(round(0), fixedClock);
  // Meanwhile another computer wrote, and a teacher saved the log by hand
  // without a last line end.
  const QByteArray other = textLogHeader() + "Altro PC";
  ASSERT_TRUE(writeBytes(lab.dataFolder() + "DatiZemb.txt", other));
  ASSERT_TRUE(lab.pointAtDataFolder());
  log.append(round(1), fixedClock);
  EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZemb.txt"), other + "\r\n" + textLines({0, 1}));
}

namespace {

// A round of `items` items of three characters: three rows of the detailed
// log each, so 40 items make a round of some 20 kB.
RoundRecord roundOfItems(int n, int items) {
  RoundRecord record = round(n);
  record.items.items.clear();
  for (int i = 1; i <= items; ++i) {
    ItemRecord item{i, 1.0 + i, QStringLiteral("abc"), ItemRecord::Outcome::Colpito, {}};
    for (int c = 1; c <= 3; ++c) item.characters.push_back({QChar(u'a' + c - 1), c, CharRecord::State::Typed, 300, {}});
    record.items.items.push_back(item);
  }
  return record;
}

// Rows of the detailed log by round, as written.
std::map<std::string, int> rowsByRound(const QByteArray& log) {
  std::map<std::string, int> rows;
  for (const QByteArray& line : log.split('\n')) {
    if (line.isEmpty() || line.startsWith(detailLogHeader().first(10))) continue;
    ++rows[std::string(detailRowRoundKey(std::string_view(line.constData(), std::size_t(line.size()))))];
  }
  return rows;
}

}  // namespace

// A backlog larger than one append is sent in appends of whole rounds:
// cut mid-round, another computer's rows or a restart could land between
// the halves. A round larger than one append by itself goes alone.
TEST(Delivery, ABacklogGoesInAppendsOfWholeRounds) {
  struct Case {
    const char* what;
    std::vector<int> itemsPerRound;
  };
  std::vector<int> seventy(70, 40);
  std::vector<int> withAHugeOne(20, 40);
  withAHugeOne.insert(withAHugeOne.begin() + 5, 8000);
  const Case cases[] = {{"seventy rounds of forty items", seventy},
                        {"a round larger than an append among others", withAHugeOne}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lab lab;
    ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), "\x1B\r\n"));
    {
      FileResultsLog keeping = lab.log();
      for (std::size_t n = 0; n < c.itemsPerRound.size(); ++n) {
        keeping.append(roundOfItems(int(n), c.itemsPerRound[n]), fixedClock);
      }
    }
    const QByteArray kept = readBytes(lab.fallback() + "DatiZembDettaglio.csv");
    const std::map<std::string, int> whole = rowsByRound(kept);
    ASSERT_EQ(whole.size(), c.itemsPerRound.size());
    ASSERT_TRUE(lab.pointAtDataFolder());
    int appends = 0;
    const QString target = lab.dataFolder() + "DatiZembDettaglio.csv";
    FileResultsLog::Places places{lab.work.path(), lab.fallback(), std::chrono::milliseconds(100)};
    places.probe = [&](DeliveryStep step) {
      if (step != DeliveryStep::Appended || !QFile::exists(target)) return;
      ++appends;
      for (const auto& [id, rows] : rowsByRound(readBytes(target))) {
        if (rows != whole.at(id)) ADD_FAILURE() << "append " << appends << " holds " << rows << " of "
                                                << whole.at(id) << " rows of a round";
      }
    };
    FileResultsLog log(places);
    const LogOutcome outcome = log.deliverKept();
    EXPECT_EQ(outcome.detailLog, RecordStore::DataFolder);
    EXPECT_EQ(rowsByRound(readBytes(target)), whole);
    // The text and spreadsheet logs go first, before the detailed log exists.
    EXPECT_GE(appends, 2) << "the backlog went in one append";
  }
}

#ifdef Q_OS_UNIX
// A lab set up so pupils may write the logs but not read them (mode 0622,
// the teacher's files): a delivery cut short cannot be read back. The
// computer must still deliver: the round is sent again, at worst a line
// twice, identical, which the teacher's view counts once. As root the
// pupil's program runs as "nobody"; as anyone else the logs are made
// write-only for their owner too.
TEST(Delivery, WriteOnlyLogsKeepTakingRoundsAfterADeliveryCutShort) {
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* what;
    // Steps: 1-3 each log's round kept; then for each log in turn, 5 steps
    // from its journal written (4, 9, 14) and appended (5, 10, 15) on.
    int killAfter;
    int twiceIn;  // the log that may hold the first round twice; -1: none
  };
  const Case cases[] = {{"killed after the journal, before the append", 4, -1},
                        {"killed after the text log's append, the journal still sending", 5, 0},
                        {"killed after the spreadsheet log's append", 10, 1},
                        {"killed after the detailed log's append", 15, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lab lab;
    // The pupil's account reaches the folders as in a lab's share.
    QFile::setPermissions(lab.work.path(), QFileDevice::Permissions(0x7777));
    ASSERT_TRUE(QDir().mkpath(lab.dataFolder()));
    QFile::setPermissions(lab.dataFolder(), QFileDevice::Permissions(0x7777));
    const QStringList logs{"DatiZemb.txt", "DatiZemb.csv", "DatiZembDettaglio.csv"};
    const QByteArray headers[] = {textLogHeader(), csvLogHeader(), detailLogHeader()};
    const QFileDevice::Permissions writeOnly =
        root ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther
             : QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(writeBytes(lab.dataFolder() + logs[i], headers[i]));
      ASSERT_TRUE(QFile::setPermissions(lab.dataFolder() + logs[i], writeOnly));
    }
    ASSERT_TRUE(lab.pointAtDataFolder());
    const auto pupil = [&](const QStringList& args) {
      auto process = std::make_unique<QProcess>();
      process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      const QStringList all = QStringList{lab.work.path(), lab.fallback(), "1"} + args;
      if (root) {
        process->start("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                              RESULTS_APPEND_WORKER} + all);
      } else {
        process->start(RESULTS_APPEND_WORKER, all);
      }
      EXPECT_TRUE(process->waitForFinished(60'000));
      return process;
    };
    const auto killed = pupil({"1", "--crash-after", QString::number(c.killAfter)});
    ASSERT_EQ(killed->exitStatus(), QProcess::CrashExit);
    const auto later = pupil({"3", "--first-round", "1"});
    EXPECT_EQ(later->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later->exitCode(), 0) << "a round stayed on the computer";

    for (int i = 0; i < 3; ++i) QFile::setPermissions(lab.dataFolder() + logs[i], writeOnly | QFileDevice::ReadOwner);
    // Sent again, a round stands twice, byte for byte: the view counts it once.
    const auto firstTwice = [](const QByteArray& body, const QByteArray& first) {
      EXPECT_TRUE(body.startsWith(first + first)) << "not sent again: " << body.toStdString();
      return first + body.mid(2 * first.size());
    };
    const QByteArray text = readBytes(lab.dataFolder() + "DatiZemb.txt").mid(textLogHeader().size());
    const QByteArray textFirst = text.left(text.indexOf('\n') + 1);
    EXPECT_EQ(withoutStamps(c.twiceIn == 0 ? firstTwice(text, textFirst) : text), withoutStamps(textLines({0, 1, 2, 3})));
    const QByteArray csv = readBytes(lab.dataFolder() + "DatiZemb.csv").mid(csvLogHeader().size());
    const QByteArray csvFirst = csv.left(csv.indexOf('\n') + 1);
    EXPECT_EQ(withoutStamps(c.twiceIn == 1 ? firstTwice(csv, csvFirst) : csv), withoutStamps(csvLines({0, 1, 2, 3})));
    const QByteArray detail = readBytes(lab.dataFolder() + "DatiZembDettaglio.csv").mid(detailLogHeader().size());
    const qsizetype firstRows = detail.indexOf('\n', detail.indexOf('\n', detail.indexOf('\n') + 1) + 1) + 1;
    const QByteArray detailFirst = detail.left(firstRows);  // three rows a round
    const QByteArray detailOnce = c.twiceIn == 2 ? firstTwice(detail, detailFirst) : detail;
    const std::map<std::string, int> rounds = rowsByRound(detailOnce);
    EXPECT_EQ(rounds.size(), 4u);
    for (const auto& [id, rows] : rounds) EXPECT_EQ(rows, 3) << id;
    EXPECT_FALSE(QFile::exists(lab.fallback() + "DatiZemb.txt")) << "rounds still kept on the computer";
  }
}
#endif

// A round a quitting program keeps for later goes into every kept log or
// none: when this computer refuses one log, the round's lines already kept
// in the others are taken back, so the round, written in its turn after
// all, is never kept twice.
TEST(Delivery, ARoundKeptForLaterGoesIntoEveryKeptLogOrNone) {
  for (const bool keptBefore : {false, true}) {
    SCOPED_TRACE(keptBefore ? "after a kept round" : "with none kept");
    Lab lab;
    FileResultsLog log = lab.log();
    if (keptBefore) {
      ASSERT_TRUE(log.keepForLater(round(0), fixedClock));
    }
    const QByteArray text = readBytes(lab.fallback() + "DatiZemb.txt");
    const QByteArray csv = readBytes(lab.fallback() + "DatiZemb.csv");
    EXPECT_EQ(withoutStamps(text), keptBefore ? withoutStamps(textLogHeader() + textLines({0})) : QByteArray());
    // A folder where the detailed log is kept: the last of the three refuses.
    ASSERT_TRUE(QFile::remove(lab.fallback() + "DatiZembDettaglio.csv") || !keptBefore);
    ASSERT_TRUE(QDir().mkpath(lab.fallback() + "DatiZembDettaglio.csv"));

    EXPECT_FALSE(log.keepForLater(round(1), fixedClock));
    EXPECT_EQ(readBytes(lab.fallback() + "DatiZemb.txt"), text);
    EXPECT_EQ(readBytes(lab.fallback() + "DatiZemb.csv"), csv);
    EXPECT_EQ(QFile::exists(lab.fallback() + "DatiZemb.txt"), keptBefore);
  }
}

#ifdef Q_OS_UNIX
// The environment of a worker whose fallback folder refuses record locks, as
// a network home without a lock daemon does (`error`: the refusal).
QProcessEnvironment withLocksRefusedUnder(const QString& folder, int error = ENOLCK) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef RESULTS_NO_LOCKS_SHIM
  environment.insert("LD_PRELOAD", RESULTS_NO_LOCKS_SHIM);
  environment.insert("ZB_NO_LOCKS_UNDER", folder);
  environment.insert("ZB_NO_LOCKS_ERRNO", QString::number(error));
  environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
#else
  Q_UNUSED(folder);
  Q_UNUSED(error);
#endif
  return environment;
}

struct Killing {
  int crashes;         // kills in a row at the same step
  bool fallbackLocks;  // whether the fallback folder takes record locks
  // Whether the killed program was storing a round of its own (kept
  // first, then sent with the others), not only delivering at start-up.
  bool playing = false;
};

void PrintTo(const Killing& killing, std::ostream* out) {
  *out << killing.crashes << (killing.fallbackLocks ? " kill(s)" : " kill(s), fallback without locks")
       << (killing.playing ? ", storing a round" : "");
}

class KilledDelivery : public ::testing::TestWithParam<Killing> {};

// Kills a delivery of three kept rounds after each of its steps (once, or
// twice in a row: the second time in the middle of finishing the first),
// then lets the program start again and play a round; also where the
// fallback folder refuses record locks.
TEST_P(KilledDelivery, EveryRecordEndsUpExactlyOnceInEachLog) {
  const int crashes = GetParam().crashes;
  bool everyStepTried = false;
  for (int step = 1; !everyStepTried; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 100) << "the deliveries never end";
    Lab lab;
    ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), "\x1B\r\n"));
    ASSERT_TRUE(QDir().mkpath(lab.fallback()));
    const QProcessEnvironment environment = GetParam().fallbackLocks
                                                ? QProcessEnvironment::systemEnvironment()
                                                : withLocksRefusedUnder(lab.fallback());
    const QStringList args{lab.work.path(), lab.fallback(), "5"};
    auto keep = startAppendWorker(args + QStringList{"3"}, environment);
    ASSERT_TRUE(keep->waitForFinished(60'000));
    ASSERT_EQ(keep->exitCode(), 2);
    const QByteArray keptText = readBytes(lab.fallback() + "DatiZemb.txt");
    const QByteArray keptCsv = readBytes(lab.fallback() + "DatiZemb.csv");
    const QByteArray keptDetail = readBytes(lab.fallback() + "DatiZembDettaglio.csv");
    ASSERT_EQ(keptDetail.count('\n'), 1 + 3 * 3);
    // Another computer's record is already in the data folder.
    const QByteArray otherText = textLogHeader() + textLogRecord(workerRecord(2, 0), When);
    const QByteArray otherCsv = csvLogHeader() + csvLogRecord(workerRecord(2, 0), When);
    ASSERT_TRUE(writeBytes(lab.dataFolder() + "DatiZemb.txt", otherText));
    ASSERT_TRUE(writeBytes(lab.dataFolder() + "DatiZemb.csv", otherCsv));
    const QByteArray otherDetail =
        detailLogHeader() + detailLogRecord(workerRecord(2, 0), When, newRoundSource(When));
    ASSERT_TRUE(writeBytes(lab.dataFolder() + "DatiZembDettaglio.csv", otherDetail));
    ASSERT_TRUE(lab.pointAtDataFolder());

    const bool playing = GetParam().playing;
    const QStringList ownRound{"1", "--first-round", "3"};
    for (int crash = 0; crash < crashes; ++crash) {
      auto killed = startAppendWorker(
          args + (playing ? ownRound : QStringList{"0"}) + QStringList{"--crash-after", QString::number(step)},
          environment);
      ASSERT_TRUE(killed->waitForFinished(60'000));
      if (killed->exitStatus() == QProcess::NormalExit) everyStepTried = true;
    }
    // Killed while storing its round, the program had kept it in the logs
    // whose step "round kept" (the first three, one a log) came before.
    const auto ownKeptIn = [&](int log) { return !playing || everyStepTried || step > log; };
    auto restarted = startAppendWorker(args + (playing ? QStringList{"0"} : ownRound), environment);
    ASSERT_TRUE(restarted->waitForFinished(60'000));
    EXPECT_EQ(restarted->exitCode(), 0);

    const QByteArray own3Text = ownKeptIn(0) ? textLogRecord(workerRecord(5, 3), When) : QByteArray();
    const QByteArray own3Csv = ownKeptIn(1) ? csvLogRecord(workerRecord(5, 3), When) : QByteArray();
    EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.txt")),
              withoutStamps(otherText + keptText.mid(textLogHeader().size()) + own3Text));
    EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.csv")),
              withoutStamps(otherCsv + keptCsv.mid(csvLogHeader().size()) + own3Csv));
    const QByteArray own3Detail =
        ownKeptIn(2) ? detailLogRecord(workerRecord(5, 3), When, newRoundSource(When)) : QByteArray();
    EXPECT_EQ(withoutRoundIds(readBytes(lab.dataFolder() + "DatiZembDettaglio.csv")),
              withoutRoundIds(otherDetail + keptDetail.mid(detailLogHeader().size()) + own3Detail));
    EXPECT_EQ(lab.fallbackFiles(), QStringList{"consegna.lock"});
    if (HasFailure()) break;
  }
}

// A round stored twice would be two rounds: a program storing its own is
// killed once.
const Killing Killings[] = {
    {1, true}, {2, true}, {1, true, true},
#ifdef RESULTS_NO_LOCKS_SHIM
    {1, false}, {2, false}, {1, false, true},
#endif
};

INSTANTIATE_TEST_SUITE_P(Delivery, KilledDelivery, ::testing::ValuesIn(Killings),
                         [](const auto& test) {
                           return std::string(test.param.crashes == 1 ? "KilledOnce" : "KilledTwice") +
                                  (test.param.fallbackLocks ? "" : "WithoutLocks") +
                                  (test.param.playing ? "StoringARound" : "");
                         });

// A delivery cut short towards a folder that is then taken away: while the
// data-folder line still names that folder (a share not mounted yet) the
// kept rounds wait for it; once the line names another folder, the delivery
// is given up, no record is dropped, and all go to today's folder.
TEST(Delivery, DeliveryCutShortTowardsAFolderThatIsGoneNeverHoldsUpTheRest) {
  const struct { const char* what; const char* todaysFolder; bool delivered; } rows[] = {
      {"the line still names the missing folder", "condivisa/Quadernix/", false},
      {"the line names another folder", "Nuova/", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Lab lab;
    ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), "\x1B\r\n"));
    const QStringList args{lab.work.path(), lab.fallback(), "1"};
    auto keep = startAppendWorker(args + QStringList{"2"});
    ASSERT_TRUE(keep->waitForFinished(60'000));
    const QString old = lab.work.filePath("condivisa/Quadernix/");
    ASSERT_TRUE(QDir().mkpath(old));
    ASSERT_TRUE(pointDataFolderAt(lab.work.path(), old));
    // Killed just after the journal of the first delivery was written.
    auto killed = startAppendWorker(args + QStringList{"0", "--crash-after", "1"});
    ASSERT_TRUE(killed->waitForFinished(60'000));
    ASSERT_EQ(killed->exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(QDir(lab.work.filePath("condivisa")).removeRecursively());
    ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.work.filePath(row.todaysFolder)));

    const LogOutcome next = lab.log().append(round(2), fixedClock);
    const QString today = lab.work.filePath(row.todaysFolder);
    if (row.delivered) {
      EXPECT_EQ(next.textLog, RecordStore::DataFolder);
      EXPECT_EQ(next.csvLog, RecordStore::DataFolder);
      EXPECT_EQ(withoutStamps(readBytes(today + "DatiZemb.txt")),
                withoutStamps(textLogHeader() + textLines({0, 1, 2})));
      EXPECT_EQ(withoutStamps(readBytes(today + "DatiZemb.csv")),
                withoutStamps(csvLogHeader() + csvLines({0, 1, 2})));
      EXPECT_EQ(lab.fallbackFiles(), QStringList{"consegna.lock"});
      EXPECT_TRUE(next.notice().contains(QDir::toNativeSeparators(lab.work.filePath("condivisa/Quadernix"))))
          << next.notice().toStdString();
    } else {
      EXPECT_EQ(next.textLog, RecordStore::Fallback);
      EXPECT_EQ(withoutStamps(readBytes(lab.fallback() + "DatiZemb.txt")),
                withoutStamps(textLogHeader() + textLines({0, 1, 2})));
      EXPECT_TRUE(lab.fallbackFiles().contains("DatiZemb.txt.consegna")) << "the journal waits";
    }
  }
}

// A teacher who writes the folder the notice showed into the data-folder
// file makes the data folder's logs the kept logs themselves: each round is
// then written once, as in any data folder, however the folder is named.
TEST(Delivery, DataFolderThatIsTheFallbackTakesEachRoundOnce) {
  const struct { const char* what; const char* line; const char* folderLink; bool linkLogs; } rows[] = {
      {"the same spelling", "fallback/", nullptr, false},
      {"another spelling", ".\\fallback\\\\", nullptr, false},
      {"through a link to the folder", "collegamento/", "collegamento", false},
      {"logs that are links to the kept logs", "Quadernix/", nullptr, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Lab lab;
    ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), "\x1B\r\n"));
    const QStringList args{lab.work.path(), lab.fallback(), "5"};
    auto keep = startAppendWorker(args + QStringList{"1"});
    ASSERT_TRUE(keep->waitForFinished(60'000));
    ASSERT_EQ(keep->exitCode(), 2);
    if (row.folderLink) {
      ASSERT_TRUE(QFile::link(lab.fallback(), lab.work.filePath(row.folderLink)));
    }
    if (row.linkLogs) {
      ASSERT_TRUE(QDir().mkpath(lab.dataFolder()));
      for (const char* log : {"DatiZemb.txt", "DatiZemb.csv"}) {
        ASSERT_TRUE(QFile::link(lab.fallback() + log, lab.dataFolder() + log));
      }
    }
    ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), QByteArray(row.line) + "\r\n"));

    auto next = startAppendWorker(args + QStringList{"2", "--first-round", "1"});
    if (!next->waitForFinished(20'000)) {
      next->kill();
      next->waitForFinished();
      ADD_FAILURE() << "two rounds never ended";
      continue;
    }
    EXPECT_EQ(next->exitCode(), 0) << "stored as in any data folder";
    QByteArray text = textLogHeader(), csv = csvLogHeader();
    for (int n = 0; n < 3; ++n) {
      text += textLogRecord(workerRecord(5, n), When);
      csv += csvLogRecord(workerRecord(5, n), When);
    }
    EXPECT_EQ(withoutStamps(readBytes(lab.fallback() + "DatiZemb.txt")), withoutStamps(text));
    EXPECT_EQ(withoutStamps(readBytes(lab.fallback() + "DatiZemb.csv")), withoutStamps(csv));
  }
}

#ifdef RESULTS_NO_LOCKS_SHIM
// A fallback folder on a network home without a lock daemon refuses record
// locks: the rounds are still kept there, one copy at a time, and delivered
// once the data folder takes them.
TEST(Delivery, FallbackWithoutRecordLocksStillKeepsAndDelivers) {
  const struct { const char* what; int error; } rows[] = {
      {"no locks available", ENOLCK},
      {"locks not implemented", ENOSYS},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Lab lab;
    ASSERT_TRUE(QDir().mkpath(lab.fallback()));
    const QProcessEnvironment noLocks = withLocksRefusedUnder(lab.fallback(), row.error);
    ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), "\x1B\r\n"));
    const QStringList args{lab.work.path(), lab.fallback(), "1"};
    auto keep = startAppendWorker(args + QStringList{"2"}, noLocks);
    ASSERT_TRUE(keep->waitForFinished(60'000));
    EXPECT_EQ(keep->exitCode(), 2) << "kept, not lost";
    EXPECT_EQ(withoutStamps(readBytes(lab.fallback() + "DatiZemb.txt")),
              withoutStamps(textLogHeader() + textLines({0, 1})));

    ASSERT_TRUE(lab.pointAtDataFolder());
    auto deliver = startAppendWorker(args + QStringList{"1", "--first-round", "2"}, noLocks);
    ASSERT_TRUE(deliver->waitForFinished(60'000));
    EXPECT_EQ(deliver->exitCode(), 0);
    EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.txt")),
              withoutStamps(textLogHeader() + textLines({0, 1, 2})));
    EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.csv")),
              withoutStamps(csvLogHeader() + csvLines({0, 1, 2})));
    EXPECT_FALSE(QFile::exists(lab.fallback() + "DatiZemb.txt"));
  }
}
#endif

#ifdef RESULTS_HUNG_SHARE_SHIM
QProcessEnvironment withWritesHungUnder(const QString& folder) {
  QProcessEnvironment hung = QProcessEnvironment::systemEnvironment();
  hung.insert("LD_PRELOAD", RESULTS_HUNG_SHARE_SHIM);
  hung.insert("ZB_HANG_WRITES_UNDER", folder);
  hung.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
  return hung;
}

// The data folder's share stops answering while a round is sent, and the
// pupil quits: the program ends at once, the round kept on this computer,
// and the next start delivers it exactly once; so are the rounds still
// waiting their turn behind the stuck one, kept as the program quits, also
// in a fallback folder without record locks.
TEST(Delivery, QuittingWhileTheShareHangsKeepsTheRoundForTheNextStart) {
  const struct { int rounds; bool fallbackLocks; } rows[] = {
      {1, true}, {2, true}, {3, true},
#ifdef RESULTS_NO_LOCKS_SHIM
      {2, false},
#endif
  };
  for (const auto& [rounds, fallbackLocks] : rows) {
    SCOPED_TRACE(std::to_string(rounds) + (fallbackLocks ? " round(s)" : " round(s), fallback without locks"));
    Lab lab;
    ASSERT_TRUE(lab.pointAtDataFolder());
    ASSERT_TRUE(QDir().mkpath(lab.dataFolder()));
    ASSERT_TRUE(QDir().mkpath(lab.fallback()));
    const QStringList args{lab.work.path(), lab.fallback(), "1"};
    QProcessEnvironment hung = withWritesHungUnder(lab.dataFolder());
    if (!fallbackLocks) {
      const QProcessEnvironment noLocks = withLocksRefusedUnder(lab.fallback());
      hung.insert("LD_PRELOAD", hung.value("LD_PRELOAD") + ":" + noLocks.value("LD_PRELOAD"));
      hung.insert("ZB_NO_LOCKS_UNDER", noLocks.value("ZB_NO_LOCKS_UNDER"));
    }
    auto quitting = startAppendWorker(args + QStringList{QString::number(rounds), "--quit-within", "700"}, hung);
    QElapsedTimer clock;
    clock.start();
    const bool ended = quitting->waitForFinished(30'000);
    if (!ended) quitting->kill();
    ASSERT_TRUE(ended) << "quitting never ended";
    std::printf("[ figures  ] %d round(s)%s: quitting took %lld ms\n", rounds,
                fallbackLocks ? "" : ", fallback without locks", static_cast<long long>(clock.elapsed()));
    EXPECT_EQ(quitting->exitCode(), 4) << "ended leaving kept rounds to send";
    std::vector<int> all;
    for (int n = 0; n < rounds; ++n) all.push_back(n);
    EXPECT_EQ(withoutStamps(readBytes(lab.fallback() + "DatiZemb.txt")),
              withoutStamps(textLogHeader() + textLines(all)))
        << "the rounds are kept on this computer";

    auto restarted = startAppendWorker(args + QStringList{"0"});
    ASSERT_TRUE(restarted->waitForFinished(60'000));
    EXPECT_EQ(restarted->exitCode(), 0);
    EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.txt")),
              withoutStamps(textLogHeader() + textLines(all)));
    EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.csv")),
              withoutStamps(csvLogHeader() + csvLines(all)));
    EXPECT_EQ(withoutRoundIds(readBytes(lab.dataFolder() + "DatiZembDettaglio.csv")),
              withoutRoundIds(detailLogHeader() + detailLines(all)));
    EXPECT_EQ(lab.fallbackFiles(), QStringList{"consegna.lock"});
  }
}

// The quitting program is killed between any two steps while it keeps the
// rounds that waited behind one stuck on the share: after the next start,
// each round's record is in each log once, or, where the kill came before
// its step "round kept", in none.
TEST(Delivery, KilledWhileKeepingTheRoundsWaitingBehindAStuckOne) {
  // The steps: the first round kept in each log, its delivery's journal
  // written (then its share hangs), the two others kept in each log.
  const auto stepOf = [](int round, int log) { return round == 0 ? log + 1 : 5 + 3 * (round - 1) + log; };
  bool everyStepTried = false;
  for (int step = 1; !everyStepTried; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 30) << "the quitting never ends";
    Lab lab;
    ASSERT_TRUE(lab.pointAtDataFolder());
    ASSERT_TRUE(QDir().mkpath(lab.dataFolder()));
    const QStringList args{lab.work.path(), lab.fallback(), "1"};
    auto killed = startAppendWorker(
        args + QStringList{"3", "--quit-within", "300", "--crash-after", QString::number(step)},
        withWritesHungUnder(lab.dataFolder()));
    const bool ended = killed->waitForFinished(30'000);
    if (!ended) killed->kill();
    ASSERT_TRUE(ended) << "quitting never ended";
    if (killed->exitStatus() == QProcess::NormalExit) {
      everyStepTried = true;
      EXPECT_EQ(killed->exitCode(), 4);
    }
    auto restarted = startAppendWorker(args + QStringList{"0"});
    ASSERT_TRUE(restarted->waitForFinished(60'000));
    EXPECT_EQ(restarted->exitCode(), 0);

    const auto keptIn = [&](int log) {
      std::vector<int> rounds;
      for (int n = 0; n < 3; ++n) {
        if (everyStepTried || stepOf(n, log) <= step) rounds.push_back(n);
      }
      return rounds;
    };
    const auto logOf = [](const QByteArray& header, const QByteArray& lines) {
      return lines.isEmpty() ? QByteArray() : header + lines;
    };
    EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.txt")),
              withoutStamps(logOf(textLogHeader(), textLines(keptIn(0)))));
    EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.csv")),
              withoutStamps(logOf(csvLogHeader(), csvLines(keptIn(1)))));
    EXPECT_EQ(withoutRoundIds(readBytes(lab.dataFolder() + "DatiZembDettaglio.csv")),
              withoutRoundIds(logOf(detailLogHeader(), detailLines(keptIn(2)))));
    EXPECT_EQ(lab.fallbackFiles(), QStringList{"consegna.lock"});
    if (HasFailure()) break;
  }
}

// Another copy of the program under this account is stuck sending the kept
// rounds to a share that hangs: this copy's round is still kept at once,
// quitting ends, and the next start delivers both rounds once.
TEST(Delivery, AnotherCopyStuckOnTheShareHoldsUpNeitherKeepingNorQuitting) {
  Lab lab;
  ASSERT_TRUE(lab.pointAtDataFolder());
  ASSERT_TRUE(QDir().mkpath(lab.dataFolder()));
  const QStringList args{lab.work.path(), lab.fallback(), "1"};
  const QProcessEnvironment hung = withWritesHungUnder(lab.dataFolder());
  auto stuck = startAppendWorker(args + QStringList{"1"}, hung);
  // Stuck once the journal of its delivery is written.
  for (int wait = 0; wait < 300 && !QFile::exists(lab.fallback() + "DatiZemb.txt.consegna"); ++wait) {
    QThread::msleep(20);
  }
  ASSERT_TRUE(QFile::exists(lab.fallback() + "DatiZemb.txt.consegna")) << "the first copy never got stuck";

  auto quitting = startAppendWorker(args + QStringList{"1", "--first-round", "1", "--quit-within", "700"}, hung);
  QElapsedTimer clock;
  clock.start();
  const bool ended = quitting->waitForFinished(30'000);
  if (!ended) quitting->kill();
  std::printf("[ figures  ] beside a stuck copy: quitting took %lld ms\n", static_cast<long long>(clock.elapsed()));
  stuck->kill();
  stuck->waitForFinished();
  ASSERT_TRUE(ended) << "quitting never ended";
  EXPECT_NE(quitting->exitCode(), 5) << "it would have waited for a round not kept";
  EXPECT_EQ(withoutStamps(readBytes(lab.fallback() + "DatiZemb.txt")),
            withoutStamps(textLogHeader() + textLines({0, 1})));

  auto restarted = startAppendWorker(args + QStringList{"0"});
  ASSERT_TRUE(restarted->waitForFinished(60'000));
  EXPECT_EQ(restarted->exitCode(), 0);
  EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.txt")),
            withoutStamps(textLogHeader() + textLines({0, 1})));
  EXPECT_EQ(withoutStamps(readBytes(lab.dataFolder() + "DatiZemb.csv")),
            withoutStamps(csvLogHeader() + csvLines({0, 1})));
  EXPECT_EQ(withoutRoundIds(readBytes(lab.dataFolder() + "DatiZembDettaglio.csv")),
            withoutRoundIds(detailLogHeader() + detailLines({0, 1})));
  EXPECT_EQ(lab.fallbackFiles(), QStringList{"consegna.lock"});
}
#endif

TEST(Delivery, TwoCopiesUnderOneAccountDeliverEachKeptRoundOnce) {
  Lab lab;
  ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), "\x07\r\n"));
  auto keep = startAppendWorker({lab.work.path(), lab.fallback(), "5", "20"});
  ASSERT_TRUE(keep->waitForFinished(60'000));
  const QByteArray kept = readBytes(lab.fallback() + "DatiZemb.txt").mid(textLogHeader().size());
  ASSERT_TRUE(lab.pointAtDataFolder());

  std::vector<std::unique_ptr<QProcess>> copies;
  for (const char* writer : {"6", "8"}) {
    copies.push_back(startAppendWorker({lab.work.path(), lab.fallback(), writer, "30"}));
  }
  for (auto& copy : copies) {
    ASSERT_TRUE(copy->waitForFinished(120'000));
    EXPECT_EQ(copy->exitCode(), 0);
  }
  const QByteArray text = readBytes(lab.dataFolder() + "DatiZemb.txt");
  ASSERT_TRUE(text.startsWith(textLogHeader() + kept)) << "kept rounds first, once, in order";
  QByteArray rest = withoutStamps(text.mid(textLogHeader().size() + kept.size()));
  for (const int writer : {6, 8}) {
    qsizetype from = 0;
    for (int n = 0; n < 30; ++n) {
      const QByteArray line = withoutStamps(textLogRecord(workerRecord(writer, n), When));
      const qsizetype at = rest.indexOf(line, from);
      ASSERT_GE(at, 0) << "writer " << writer << " round " << n << " missing or out of order";
      EXPECT_EQ(rest.indexOf(line, at + 1), -1) << "writer " << writer << " round " << n << " twice";
      from = at + line.size();
    }
  }
  EXPECT_EQ(rest.count('\n'), 60);
  EXPECT_EQ(lab.fallbackFiles(), QStringList{"consegna.lock"});
}
#endif
