// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A write that fails part way (a full disk) leaves the shared log exactly as
// it was, and the record goes to the fallback instead.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "AppendWorkerRecords.h"
#include "QtPrinters.h"
#include "TestFiles.h"
#include "WorkerProcess.h"
#include "results/CsvLogFormat.h"
#include "results/TextLogFormat.h"

using namespace zembrolle;
using namespace zembrolle::testing;

#ifdef Q_OS_UNIX
TEST(FailedWrite, FullDiskTakesThePartLineBackAndKeepsTheRecordLocally) {
  QTemporaryDir lab;
  const QString shared = lab.filePath("Quadernix/");
  ASSERT_TRUE(pointDataFolderAt(lab.path(), shared));
  QByteArray earlier = textLogHeader();
  const QDateTime when(QDate(2024, 1, 1), QTime(12, 0));
  for (int round = 0; round < 40; ++round) earlier += textLogRecord(workerRecord(7, round), when);
  ASSERT_TRUE(writeBytes(shared + "DatiZemb.txt", earlier));

  // Room for less than half a record more.
  const QString limit = QString::number(earlier.size() + 40);
  auto writer = startAppendWorker({lab.path(), lab.filePath("fallback"), "3", "1", "--file-size-limit", limit});
  ASSERT_TRUE(writer->waitForFinished(60'000));
  EXPECT_EQ(writer->exitCode(), 2);  // stored, but in the fallback

  EXPECT_EQ(readBytes(shared + "DatiZemb.txt"), earlier);
  const QByteArray kept = readBytes(lab.filePath("fallback/DatiZemb.txt"));
  EXPECT_TRUE(kept.startsWith(textLogHeader()));
  EXPECT_EQ(kept.size(), textLogHeader().size() + 98);
  EXPECT_TRUE(readBytes(shared + "DatiZemb.csv").startsWith(csvLogHeader()));
}
#endif
