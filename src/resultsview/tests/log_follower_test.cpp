// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following a growing log, for every log the view reads: only what was
// appended is handed over, a line being written waits for its end, a file
// shortened, replaced or removed is read again from its start, a line too
// long for any record is skipped and counted however it is written, and a
// pipe or a folder under the log's name is never waited on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "results/tests/TestFiles.h"
#include "resultsview/LogFollower.h"

using namespace zembrolle;

namespace {

void append(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(zembrolle::testing::appendBytes(path, bytes)); }
void replace(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(zembrolle::testing::writeBytes(path, bytes)); }

// A log whose records are lines starting with "r"; any other line is one
// the log's reader refuses.
struct Following {
  explicit Following(const QString& path, qsizetype longest = LogFollower::DefaultLongestLine)
      : follower(path, longest) {}
  LogFollower follower;
  QList<QByteArray> records;
  LogFollower::Update poll(LogFollower::LastLine last = LogFollower::LastLine::Wait) {
    records.clear();
    return follower.poll(
        [this](QByteArrayView line) {
          if (line.endsWith('\r')) line.chop(1);
          if (!line.startsWith('r')) return false;
          records << line.toByteArray();
          return true;
        },
        last);
  }
};

using Records = QList<QByteArray>;

}  // namespace

TEST(LogFollower, HandsOverOnlyWhatWasAppendedAndWaitsForALineBeingWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("log.csv");
  replace(path, "r1\r\nr2\r\n");
  Following log(path);
  log.poll();
  EXPECT_EQ(log.records, (Records{"r1", "r2"}));
  log.poll();
  EXPECT_EQ(log.records, Records{});

  append(path, "r3\r\nbroken\r\nr4");
  log.poll();
  EXPECT_EQ(log.records, Records{"r3"}) << "the last line still grows";
  EXPECT_EQ(log.follower.unreadableLines(), 1);
  append(path, "4\r\n");
  log.poll();
  EXPECT_EQ(log.records, Records{"r44"});

  // A line without its end is taken once the file stops growing with it,
  // or at once when nothing more will be written.
  append(path, "r5");
  log.poll();
  EXPECT_EQ(log.records, Records{});
  log.poll();
  EXPECT_EQ(log.records, Records{"r5"});
  EXPECT_EQ(log.follower.offset(), QFile(path).size());
  Following once(path);
  once.poll(LogFollower::LastLine::Take);
  EXPECT_EQ(once.records, (Records{"r1", "r2", "r3", "r44", "r5"}));
}

TEST(LogFollower, AFileShortenedReplacedOrRemovedIsReadAgainFromItsStart) {
  // Each change comes after the whole file was read; the change is reported
  // alone, and the next call reads the new content from its start. The
  // file is longer than what is kept of it to notice a copy put in its
  // place, so a change at its start and one at its end are seen apart.
  QByteArray middle;
  for (int i = 0; i < 100; ++i) middle += "r-middle\r\n";
  const QByteArray first = "r1\r\n" + middle + "r3\r\n";
  const struct {
    const char* what;
    std::function<void(const QString&)> change;
    QByteArray firstAfter;  // the first record read after the change
    qsizetype recordsAfter;
  } rows[] = {
      {"shortened", [](const QString& p) { replace(p, "r9\r\n"); }, "r9", 1},
      {"same length, other bytes at its end", [&](const QString& p) { replace(p, "r1\r\n" + middle + "r8\r\nbad\r\n"); },
       "r1", 102},
      {"same end, another start, longer", [&](const QString& p) { replace(p, "r7\r\n" + middle + "r3\r\nbad\r\nr4\r\n"); },
       "r7", 103},
      {"removed", [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }, {}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("log.csv");
    replace(path, first + "bad\r\n");
    Following log(path);
    log.poll();
    ASSERT_EQ(log.records.size(), 102);
    ASSERT_EQ(log.follower.unreadableLines(), 1);
    row.change(path);
    EXPECT_TRUE(log.poll().restarted);
    EXPECT_EQ(log.records, Records{});
    EXPECT_EQ(log.follower.unreadableLines(), 0);
    EXPECT_FALSE(log.poll().restarted);
    EXPECT_EQ(log.records.size(), row.recordsAfter);
    EXPECT_EQ(log.records.value(0), row.firstAfter);
    if (row.recordsAfter == 0) {
      EXPECT_FALSE(log.follower.readable());
      EXPECT_EQ(log.follower.access(), LogFollower::Access::Missing);
      replace(path, "r6\r\n");
      EXPECT_FALSE(log.poll().restarted);
      EXPECT_EQ(log.records, Records{"r6"});
    }
    EXPECT_TRUE(log.follower.readable());
  }
}

TEST(LogFollower, ALineTooLongForAnyRecordIsSkippedAndCountedHoweverItIsWritten) {
  // Each row appends its pieces one call after another. The records come
  // through; each long line counts once, as unreadable and as long.
  constexpr qsizetype Limit = 1000;
  const QByteArray longRun(3 * Limit, 'x');
  struct Step {
    QByteArray appended;
    Records records;
  };
  const struct {
    const char* what;
    qsizetype limit;
    std::vector<Step> steps;
    int unreadable;
    int longLines;
  } rows[] = {
      {"between records", Limit, {{"r1\r\n" + longRun + "\r\nr2\r\n", {"r1", "r2"}}}, 1, 1},
      {"just at the limit is read, one byte more is not", Limit,
       {{"r" + QByteArray(Limit - 1, 'a') + "\n" + "r" + QByteArray(Limit, 'a') + "\n", {"r" + QByteArray(Limit - 1, 'a')}}},
       1, 1},
      {"a last line without its end", Limit, {{"r1\r\n" + longRun, {"r1"}}, {"", {}}}, 1, 1},
      {"written across calls, with pauses", Limit,
       {{"r1\r\n" + longRun.first(Limit / 2), {"r1"}},
        {longRun, {}},
        {"", {}},
        {longRun, {}},
        {"", {}},
        {longRun + "\r\nr2\r\n", {"r2"}}},
       1, 1},
      {"megabytes long, across the reads, under the usual limit", LogFollower::DefaultLongestLine,
       {{"r1\n" + QByteArray(3 << 20, 'y') + "\n" + "r2\n", {"r1", "r2"}}}, 1, 1},
      {"NUL bytes: a hole before a record, a line of them", Limit,
       {{QByteArray(512, '\0') + "r1\r\n" + QByteArray(40, '\0') + "\r\nr2\r\n", {"r2"}}}, 2, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("log.csv");
    replace(path, {});
    Following log(path, row.limit);
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
      append(path, row.steps[i].appended);
      EXPECT_FALSE(log.poll().restarted) << "call " << i;
      EXPECT_EQ(log.records, row.steps[i].records) << "call " << i;
    }
    log.poll(LogFollower::LastLine::Take);
    EXPECT_EQ(log.records, Records{});
    EXPECT_EQ(log.follower.unreadableLines(), row.unreadable);
    EXPECT_EQ(log.follower.longLines(), row.longLines);
    EXPECT_EQ(log.follower.offset(), QFile(path).size());
  }
}

#ifdef Q_OS_UNIX
// A pipe or a folder under the log's name, also one put in place of the
// log while it is followed, is never waited on: the log is not a file until
// one is back, and the lines read before are void.
TEST(LogFollower, APipeOrAFolderUnderTheLogsNameIsNeverWaitedOn) {
  const struct {
    const char* what;
    bool pipe;
    bool followedFirst;
  } rows[] = {
      {"a pipe", true, false},
      {"a folder", false, false},
      {"a pipe put in place of the log", true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("log.csv");
    Following log(path);
    if (row.followedFirst) {
      replace(path, "r1\r\n");
      log.poll();
      ASSERT_EQ(log.records.size(), 1);
      ASSERT_TRUE(QFile::remove(path));
    }
    if (row.pipe) {
      ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      ASSERT_TRUE(QDir().mkdir(path));
    }
    for (const auto last : {LogFollower::LastLine::Wait, LogFollower::LastLine::Take}) {
      auto polled = std::async(std::launch::async, [&log, last] { return log.poll(last); });
      if (polled.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Lets the waiting read go, so the test can end and say so.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << "the read waited on the pipe";
      }
      const LogFollower::Update update = polled.get();
      EXPECT_EQ(update.restarted, row.followedFirst && last == LogFollower::LastLine::Wait);
      EXPECT_TRUE(log.records.isEmpty());
      EXPECT_FALSE(log.follower.readable());
      EXPECT_EQ(log.follower.access(), LogFollower::Access::NotAFile);
    }
  }
}
#endif
