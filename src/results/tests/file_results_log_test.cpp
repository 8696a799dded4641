// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results logs on disk: headers once, records appended, the data folder
// followed and created, and a record that cannot reach it kept locally and
// reported, never lost in silence.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "results/CsvLogFormat.h"
#include "results/DetailLogFormat.h"
#include "results/FileResultsLog.h"
#include "results/TextLogFormat.h"
#include "AppendWorkerRecords.h"
#include "QtPrinters.h"
#include "TestFiles.h"

using namespace zembrolle;
using namespace zembrolle::testing;
using std::chrono::milliseconds;

namespace {

// Hands out one second after another, so each line's stamp shows which
// reading of the clock it got.
struct TickingClock {
  // The clock starts at a fixed moment so rebuilt records are reproducible, and each call moves it
  // on by one second, so two rounds appended in a row get different stamps (08:00:00, then
  // 08:00:01).
  QDateTime next{QDate(2024, 10, 1), QTime(8, 0, 0)};
  // Every moment handed out, in order: tests rebuild the expected line of the i-th round from
  // given[i], and count its entries to see how often the log read the clock.
  std::vector<QDateTime> given;
  WallClock clock() {
    // The lambda captures this, so the TickingClock must outlive every append that calls the
    // returned clock; each test keeps it in the same scope as the log.
    return [this] {
      given.push_back(next);
      next = next.addSecs(1);
      return given.back();
    };
  }
};

// Two records that differ in every field, so a line written for one cannot pass for the other.
const RoundRecord First{"Rossi Mario", "Liv.1 - 1 LETTERA MAIUSCOLA", 320, 2, 40};
const RoundRecord Second{"Bianchi Anna", "Liv.9 - 2 lettere minuscole", 1500, 0, 40};

// Each test gets its own temporary working folder with the data folder and fallback inside it, so
// no file outlives the test; both folder paths end in a slash because tests append file names
// straight onto them.
struct Lab {
  QTemporaryDir work;  // holds percorso.txt, like the game's current directory
  QString dataFolder() const { return work.filePath("Quadernix/"); }
  QString fallback() const { return work.filePath("fallback/"); }
  // The log reads percorso.txt from the working folder on each round; tests that expect a refusal
  // pass a short lock timeout such as 100 ms so waiting does not slow them.
  FileResultsLog log(milliseconds lockTimeout = milliseconds(2000)) const {
    return FileResultsLog({work.path(), fallback(), lockTimeout});
  }
};

}  // namespace

// Two appends on one log object: the header goes into each file only once, and the records follow
// in the order of the clock readings.
TEST(FileResultsLog, FirstRoundWritesHeadersAndEachRoundOneRecord) {
  Lab lab;
  ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.dataFolder()));
  TickingClock time;
  FileResultsLog log = lab.log();
  const LogOutcome first = log.append(First, time.clock());
  const LogOutcome second = log.append(Second, time.clock());

  ASSERT_EQ(time.given.size(), 2u);  // read once per round: both logs show the same moment
  EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZemb.txt"),
            textLogHeader() + textLogRecord(First, time.given[0]) +
                textLogRecord(Second, time.given[1]));
  EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZemb.csv"),
            csvLogHeader() + csvLogRecord(First, time.given[0]) +
                csvLogRecord(Second, time.given[1]));
  // A record that reached the data folder in both logs leaves the notice empty, since there is
  // nothing to warn about.
  for (const LogOutcome& outcome : {first, second}) {
    EXPECT_EQ(outcome.textLog, RecordStore::DataFolder);
    EXPECT_EQ(outcome.csvLog, RecordStore::DataFolder);
    EXPECT_TRUE(outcome.notice().isEmpty());
  }
  // Success leaves no copy in the fallback folder.
  EXPECT_FALSE(QFile::exists(lab.fallback() + "DatiZemb.txt"));
  EXPECT_FALSE(QFile::exists(lab.fallback() + "DatiZemb.csv"));
}

TEST(FileResultsLog, DataFolderIsFoundAndCreatedHoweverTheLineIsWritten) {
  // Each row writes percorso.txt byte for byte and names the folder, relative to the working
  // folder, where both logs must appear; with the empty line that is the working folder itself.
  const struct { const char* what; QByteArray line; const char* folder; } rows[] = {
      {"missing folder inside one that exists", "classe 3A/\r\n", "classe 3A/"},
      {"separator forgotten", "Quadernix\r\n", "Quadernix/"},
      {"byte-order mark and blanks", "\xEF\xBB\xBF  Quadernix/  \r\n", "Quadernix/"},
      {"empty line", "\r\n", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh Lab per row, so files left by one row cannot satisfy the next.
    Lab lab;
    ASSERT_TRUE(writeBytes(lab.work.filePath("percorso.txt"), row.line));
    TickingClock time;
    const LogOutcome outcome = lab.log().append(First, time.clock());
    const QString folder = lab.work.filePath(row.folder);
    EXPECT_EQ(readBytes(folder + "/DatiZemb.txt"), textLogHeader() + textLogRecord(First, time.given[0]));
    EXPECT_EQ(readBytes(folder + "/DatiZemb.csv"), csvLogHeader() + csvLogRecord(First, time.given[0]));
    EXPECT_EQ(outcome.textLog, RecordStore::DataFolder);
    EXPECT_EQ(outcome.csvLog, RecordStore::DataFolder);
  }
}

// percorso.txt is rewritten between two appends on the same log object; each folder then holds its
// own header and only the round written while it was named, which fails if the log kept the first
// path.
TEST(FileResultsLog, DataFolderIsReadAfreshForEveryRound) {
  Lab lab;
  ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.work.filePath("old/")));
  TickingClock time;
  FileResultsLog log = lab.log();
  log.append(First, time.clock());
  ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.work.filePath("new/")));
  log.append(Second, time.clock());
  EXPECT_EQ(readBytes(lab.work.filePath("old/DatiZemb.txt")),
            textLogHeader() + textLogRecord(First, time.given[0]));
  EXPECT_EQ(readBytes(lab.work.filePath("new/DatiZemb.txt")),
            textLogHeader() + textLogRecord(Second, time.given[1]));
}

// After the first round one file is deleted or cut to zero bytes; the second round must start that
// file again with a header, while the untouched file keeps header, first and second record.
TEST(FileResultsLog, AFileStartedAfreshGetsItsOwnHeader) {
  const struct { const char* what; const char* removed; const char* emptied; } rows[] = {
      {"spreadsheet log deleted", "DatiZemb.csv", nullptr},
      {"text log emptied", nullptr, "DatiZemb.txt"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Lab lab;
    ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.dataFolder()));
    TickingClock time;
    FileResultsLog log = lab.log();
    log.append(First, time.clock());
    if (row.removed) {
      ASSERT_TRUE(QFile::remove(lab.dataFolder() + row.removed));
    }
    if (row.emptied) {
      ASSERT_TRUE(writeBytes(lab.dataFolder() + row.emptied, {}));
    }
    log.append(Second, time.clock());

    const QByteArray text = readBytes(lab.dataFolder() + "DatiZemb.txt");
    const QByteArray csv = readBytes(lab.dataFolder() + "DatiZemb.csv");
    const QByteArray secondText = textLogRecord(Second, time.given[1]);
    const QByteArray secondCsv = csvLogRecord(Second, time.given[1]);
    const QByteArray firstText = textLogRecord(First, time.given[0]);
    const QByteArray firstCsv = csvLogRecord(First, time.given[0]);
    EXPECT_EQ(text, row.emptied ? textLogHeader() + secondText
                                : textLogHeader() + firstText + secondText);
    EXPECT_EQ(csv, row.removed ? csvLogHeader() + secondCsv : csvLogHeader() + firstCsv + secondCsv);
  }
}

// Two ways the data folder refuses: a regular file sits on the folder's path so it cannot be
// created, or a folder sits where the text log should be.
TEST(FileResultsLog, RecordTheDataFolderRefusesIsKeptInTheFallbackAndReported) {
  const struct { const char* what; const char* line; const char* blockAsFile; const char* blockAsFolder; }
      rows[] = {
          {"folder path runs through a file", "blocker/Quadernix/", "blocker", nullptr},
          {"log name taken by a folder", "Quadernix/", nullptr, "Quadernix/DatiZemb.txt"},
      };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Lab lab;
    if (row.blockAsFile) {
      ASSERT_TRUE(writeBytes(lab.work.filePath(row.blockAsFile), "x"));
    }
    if (row.blockAsFolder) {
      ASSERT_TRUE(QDir().mkpath(lab.work.filePath(row.blockAsFolder)));
    }
    ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.work.filePath(row.line)));
    TickingClock time;
    FileResultsLog log = lab.log(milliseconds(100));
    const LogOutcome outcome = log.append(First, time.clock());
    // A second round goes to the fallback too and is appended under the header the first round
    // wrote.
    log.append(Second, time.clock());

    EXPECT_EQ(outcome.textLog, RecordStore::Fallback);
    // The notice names the fallback in native separators and without its trailing slash.
    EXPECT_TRUE(outcome.notice().contains(QDir::toNativeSeparators(lab.fallback().chopped(1))))
        << outcome.notice().toStdString();
    EXPECT_EQ(readBytes(lab.fallback() + "DatiZemb.txt"),
              textLogHeader() + textLogRecord(First, time.given[0]) +
                  textLogRecord(Second, time.given[1]));
    const QByteArray csvSoFar = csvLogHeader() + csvLogRecord(First, time.given[0]) +
                                csvLogRecord(Second, time.given[1]);
    // When a file blocks the path neither log can reach the data folder, but when only the text
    // log's name is taken the spreadsheet log may still land there; whichever store the outcome
    // reports must hold both rounds under one header.
    const QString csvHome = outcome.csvLog == RecordStore::Fallback ? lab.fallback() : lab.dataFolder();
    EXPECT_EQ(readBytes(csvHome + "DatiZemb.csv"), csvSoFar);
  }
}

// The fallback lies under the same blocking file, so neither folder can be made and both logs
// report Lost.
TEST(FileResultsLog, NowhereToWriteIsReportedAsNotSaved) {
  Lab lab;
  ASSERT_TRUE(writeBytes(lab.work.filePath("blocker"), "x"));
  ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.work.filePath("blocker/Quadernix/")));
  FileResultsLog log({lab.work.path(), lab.work.filePath("blocker/fallback"), milliseconds(100)});
  TickingClock time;
  const LogOutcome outcome = log.append(First, time.clock());
  EXPECT_EQ(outcome.textLog, RecordStore::Lost);
  EXPECT_EQ(outcome.csvLog, RecordStore::Lost);
  EXPECT_TRUE(outcome.notice().contains("NON salvati"));
}

#ifdef ZB_CAN_HOLD_LOG_LOCKS
// While another holder keeps the text log locked past the 150 ms timeout, the round goes to the
// fallback for that log only; the next round, after release, first delivers the kept record and
// then its own.
TEST(FileResultsLog, LogLockedTooLongGoesToTheFallbackAndTheNextRoundReturns) {
  Lab lab;
  ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.dataFolder()));
  TickingClock time;
  FileResultsLog log = lab.log(milliseconds(150));
  log.append(First, time.clock());

  // Another computer's writer holding the text log and never letting go.
  auto holder = std::make_unique<HeldLock>(lab.dataFolder() + "DatiZemb.txt");
  ASSERT_TRUE(holder->held());
  const LogOutcome whileLocked = log.append(Second, time.clock());
  holder.reset();
  // First is appended again; its stamp given[2] tells it apart from the first round.
  const LogOutcome afterwards = log.append(First, time.clock());

  EXPECT_EQ(whileLocked.textLog, RecordStore::Fallback);
  EXPECT_EQ(whileLocked.csvLog, RecordStore::DataFolder);
  EXPECT_FALSE(whileLocked.notice().isEmpty());
  EXPECT_EQ(afterwards.textLog, RecordStore::DataFolder);
  // The round kept meanwhile goes first, and leaves the fallback.
  EXPECT_EQ(afterwards.deliveredText, 1);
  EXPECT_FALSE(QFile::exists(lab.fallback() + "DatiZemb.txt"));
  // Order in the data folder follows the clock: the kept round (given[1]) lands before the new one
  // (given[2]).
  EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZemb.txt"),
            textLogHeader() + textLogRecord(First, time.given[0]) +
                textLogRecord(Second, time.given[1]) + textLogRecord(First, time.given[2]));
}
#endif

// The last option names an earlier version's folder holding one round from 2023; whether or not it
// is also the data folder, that round is never delivered.
TEST(FileResultsLog, RoundsLeftByAnEarlierVersionAreNeverDeliveredAndMentionedOnce) {
  const struct { const char* what; bool dataFolderIsEarlier; } rows[] = {
      {"the data folder is elsewhere", false},
      {"the data folder is the earlier versions' folder", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Lab lab;
    const QString earlier = lab.work.filePath("vecchio/");
    const QByteArray earlierText = textLogHeader() + textLogRecord(Second, QDateTime(QDate(2023, 5, 2), QTime(9, 0)));
    ASSERT_TRUE(writeBytes(earlier + "DatiZemb.txt", earlierText));
    const QString data = row.dataFolderIsEarlier ? earlier : lab.dataFolder();
    ASSERT_TRUE(pointDataFolderAt(lab.work.path(), data));
    // The fourth option is left at its default; the fifth is the earlier version's folder.
    FileResultsLog log({lab.work.path(), lab.fallback(), milliseconds(100), {}, earlier});
    TickingClock time;
    const LogOutcome first = log.append(First, time.clock());
    const LogOutcome second = log.append(First, time.clock());

    EXPECT_EQ(first.textLog, RecordStore::DataFolder);
    EXPECT_EQ(first.deliveredText, 0);
    const QByteArray ours = textLogRecord(First, time.given[0]) + textLogRecord(First, time.given[1]);
    // Same folder: the old file is just continued, its header is not written again, and there is
    // nothing to warn about.
    if (row.dataFolderIsEarlier) {
      EXPECT_EQ(readBytes(data + "DatiZemb.txt"), earlierText + ours);
      EXPECT_TRUE(first.notice().isEmpty()) << first.notice().toStdString();
    } else {
      // Elsewhere: the data folder gets its own header and the old file stays untouched, with the
      // notice naming the earlier folder.
      EXPECT_EQ(readBytes(data + "DatiZemb.txt"), textLogHeader() + ours);
      EXPECT_EQ(readBytes(earlier + "DatiZemb.txt"), earlierText) << "left where it was";
      EXPECT_TRUE(first.notice().contains(QDir::toNativeSeparators(earlier))) << first.notice().toStdString();
    }
    // The warning about the earlier folder is given on the first round only, not on each one.
    EXPECT_TRUE(second.notice().isEmpty()) << second.notice().toStdString();
  }
}

// The detailed log alone refused: the other two take the round, and the
// notice names the one file that did not, kept or lost.
TEST(FileResultsLog, DetailedLogAloneRefusedIsSaidSo) {
  const struct {
    const char* what;
    bool fallbackRefusesToo;
    RecordStore expected;
    const char* notice;
  } rows[] = {
      {"kept on this computer", false, RecordStore::Fallback, "ATTENZIONE: DatiZembDettaglio.csv salvato su questo PC in "},
      {"nowhere to keep it", true, RecordStore::Lost, "ATTENZIONE: DatiZembDettaglio.csv NON salvato!"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Lab lab;
    ASSERT_TRUE(pointDataFolderAt(lab.work.path(), lab.dataFolder()));
    // A folder named like the detailed log blocks that file alone, so the text and spreadsheet
    // logs still reach the data folder.
    ASSERT_TRUE(QDir().mkpath(lab.dataFolder() + "DatiZembDettaglio.csv"));
    // A file where the fallback folder would be.
    if (row.fallbackRefusesToo) {
      // Without its trailing slash the fallback path is created as a regular file, so the fallback
      // folder cannot be made either.
      ASSERT_TRUE(writeBytes(lab.fallback().chopped(1), "x"));
    }
    TickingClock time;
    FileResultsLog log = lab.log(milliseconds(100));
    const RoundRecord withItems = workerRecord(2, 1);
    const LogOutcome outcome = log.append(withItems, time.clock());
    EXPECT_EQ(outcome.textLog, RecordStore::DataFolder);
    EXPECT_EQ(outcome.csvLog, RecordStore::DataFolder);
    EXPECT_EQ(outcome.detailLog, row.expected);
    EXPECT_TRUE(outcome.notice().startsWith(row.notice)) << outcome.notice().toStdString();
    if (!row.fallbackRefusesToo) {
      // The kept detailed file holds one header line and three rows for this record.
      EXPECT_EQ(readBytes(lab.fallback() + "DatiZembDettaglio.csv").count('\n'), 1 + 3);
    }
  }
}

// Not a timed test: prints what the detailed rows of a full round add to a
// round's writing on the writer thread, for the record.
TEST(FileResultsLog, DetailedRowsCostFigures) {
  // A copy of First started a minute before the ticking clock's first reading, with 40 items of
  // three characters each.
  RoundRecord full = First;
  full.startedAt = QDateTime(QDate(2024, 10, 1), QTime(7, 59, 0));
  for (int n = 1; n <= 40; ++n) {
    ItemRecord item{n, 2.5 * n, QString::fromUtf8("l!è"), ItemRecord::Outcome::Colpito, {}};
    for (int i = 0; i < 3; ++i) {
      // Each character is taken from the item's text by index, at positions 1 to 3; only the first
      // of each item carries "k".
      item.characters.push_back({item.item[i], i + 1, CharRecord::State::Typed, 700, i ? "" : "k"});
    }
    full.items.items.push_back(item);
  }
  // Each record gets a fresh lab; one untimed round first creates the folder and headers, then the
  // mean of 50 appends is taken in milliseconds.
  const auto meanMs = [](const RoundRecord& record) {
    Lab lab;
    EXPECT_TRUE(pointDataFolderAt(lab.work.path(), lab.dataFolder()));
    FileResultsLog log = lab.log();
    TickingClock time;
    log.append(record, time.clock());  // headers and folder made once
    constexpr int Rounds = 50;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) log.append(record, time.clock());
    const double ms = double(timer.nsecsElapsed()) / 1e6 / Rounds;
    // A round without items adds no row, not even the header.
    const qsizetype rows = qsizetype(record.items.items.size()) * 3;
    // For the full round: 40 items times 3 rows is 120, so the file holds 1 + 51 × 120 = 6121 line
    // ends, one header and the rows of the warm-up plus 50 timed rounds.
    EXPECT_EQ(readBytes(lab.dataFolder() + "DatiZembDettaglio.csv").count('\n'),
              rows ? 1 + (Rounds + 1) * rows : 0);
    return ms;
  };
  const double without = meanMs(First);
  const double with = meanMs(full);
  // Besides the two means it prints the size of one round's detailed rows, built from its start
  // time.
  std::printf("[ figures  ] a round on the writer thread: %.2f ms without items, %.2f ms with 40 "
              "items of 3 characters (%lld bytes of rows)\n",
              without, with,
              static_cast<long long>(detailLogRecord(full, full.startedAt, newRoundSource(full.startedAt)).size()));
}
