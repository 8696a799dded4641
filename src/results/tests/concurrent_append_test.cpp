// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Many computers appending to the same two logs at once: every line arrives
// whole, exactly once, in each writer's order, under a single header.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <iostream>
#include <vector>

#include "AppendWorkerRecords.h"
#include "QtPrinters.h"
#include "TestFiles.h"
#include "WorkerProcess.h"
#include "results/CsvLogFormat.h"
#include "results/TextLogFormat.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

constexpr int Writers = 16;
constexpr int RoundsPerWriter = 200;

// Lines are compared with their time stamp blanked: only the stamp may
// differ from what the writer formatted.
QByteArray withoutStamp(QByteArray line) {
  static const QRegularExpression stamp(R"(\d\d-\d\d-\d\d\d\d \d\d:\d\d:\d\d)");
  return QString::fromLatin1(line).replace(stamp, "##").toLatin1();
}

struct Origin {
  int writer;
  int round;
};

// Checks one log: a header, then each writer's rounds, each once and in order.
void expectEveryLineOnce(const QByteArray& contents, const QByteArray& header,
                         QByteArray (*format)(const RoundRecord&, const QDateTime&)) {
  QHash<QByteArray, Origin> expected;
  const QDateTime anyTime(QDate(2000, 1, 1), QTime(0, 0));
  for (int writer = 0; writer < Writers; ++writer) {
    for (int round = 0; round < RoundsPerWriter; ++round) {
      expected.insert(withoutStamp(format(workerRecord(writer, round), anyTime).chopped(2)),
                      {writer, round});
    }
  }
  ASSERT_TRUE(contents.endsWith("\r\n"));
  QList<QByteArray> lines = contents.chopped(2).split('\n');
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.front() + '\n', header);
  std::vector<int> nextRound(Writers, 0);
  int unknown = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    ASSERT_TRUE(lines[i].endsWith('\r') || i == lines.size() - 1) << "line " << i;
    const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
    const auto found = expected.constFind(withoutStamp(line));
    if (found == expected.cend()) {
      if (++unknown <= 5) ADD_FAILURE() << "broken or repeated line " << i << ": " << line.data();
      continue;
    }
    EXPECT_EQ(found->round, nextRound[found->writer]) << "writer " << found->writer;
    nextRound[found->writer] = found->round + 1;
    expected.erase(found);
  }
  EXPECT_EQ(unknown, 0);
  EXPECT_TRUE(expected.isEmpty()) << expected.size() << " records missing";
}

}  // namespace

TEST(ConcurrentAppend, ManyWritersAtOnceLoseSplitOrRepeatNothing) {
  QTemporaryDir lab;
  const QString fallback = lab.filePath("fallback");
  ASSERT_TRUE(pointDataFolderAt(lab.path(), lab.filePath("shared/Quadernix/")));

  const QString shared = lab.filePath("shared/Quadernix/");
  std::vector<std::unique_ptr<QProcess>> writers;
  const auto startWriters = [&] {
    for (int writer = 0; writer < Writers; ++writer) {
      writers.push_back(startAppendWorker({lab.path(), fallback, QString::number(writer),
                                           QString::number(RoundsPerWriter)}));
    }
  };
  QElapsedTimer elapsed;
#ifdef ZB_CAN_HOLD_LOG_LOCKS
  {
    // The logs are empty and another writer holds them while all the lab's
    // first rounds arrive, so every writer finds an empty file at once.
    ASSERT_TRUE(QDir().mkpath(shared));
    const HeldLock text(shared + "DatiZemb.txt");
    const HeldLock csv(shared + "DatiZemb.csv");
    ASSERT_TRUE(text.held() && csv.held());
    startWriters();
    for (auto& writer : writers) ASSERT_TRUE(writer->waitForStarted());
    QThread::msleep(500);  // time for the writers to reach the lock
    EXPECT_EQ(readBytes(shared + "DatiZemb.txt").size(), 0) << "written under another's lock";
    EXPECT_EQ(readBytes(shared + "DatiZemb.csv").size(), 0) << "written under another's lock";
    elapsed.start();
  }
#else
  startWriters();
  elapsed.start();
#endif
  for (auto& writer : writers) {
    ASSERT_TRUE(writer->waitForFinished(300'000));
    EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(writer->exitCode(), 0) << "a record missed the shared folder";
  }
  const double seconds = static_cast<double>(elapsed.elapsed()) / 1000.0;
  std::cout << "[ figures  ] " << Writers << " processes x " << RoundsPerWriter
            << " rounds, 2 logs: " << seconds << " s, "
            << static_cast<int>(Writers * RoundsPerWriter / seconds) << " rounds/s\n";

  expectEveryLineOnce(readBytes(shared + "DatiZemb.txt"), textLogHeader(), &textLogRecord);
  expectEveryLineOnce(readBytes(shared + "DatiZemb.csv"), csvLogHeader(), &csvLogRecord);
  EXPECT_FALSE(QFile::exists(fallback + "/DatiZemb.txt"));
  EXPECT_FALSE(QFile::exists(fallback + "/DatiZemb.csv"));
}
