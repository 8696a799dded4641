// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following the detailed log: its rows are handed over one by one, only the
// ones appended; a replaced or shortened file is reported alone and read
// again at the next call (how the file is followed is the follower's own
// test). The loader reads on a worker thread and hands back the same
// figures as a reading on the spot.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include "results/tests/QtPrinters.h"
#include "results/tests/TestFiles.h"
#include "resultsview/DetailLoader.h"
#include "resultsview/DetailTail.h"
#include "resultsview/LogInputs.h"
#include "resultsview/tests/DetailRounds.h"

using namespace zembrolle;
using namespace zembrolle::testing;
using Outcome = ItemRecord::Outcome;

namespace {

// Builds one round with a single item of two typed characters; the tail hands it over as two rows,
// both carrying the round's id, so each call of this adds 2 to a poll's row count.
QByteArray round(const char* id, const char* name) {
  return detailRows({id, name, "Liv.1 - a", at("2026-03-02T10:05:00"), false,
                     {item("ab", Outcome::Colpito, {typed(400), typed(200)})}});
}

// The round ids of the rows a call hands over.
struct Reader {
  // Gathers the ids of the rows handed over by the latest poll only, because poll clears them
  // before reading.
  DetailTail tail;
  QStringList ids;
  // By default the last line is waited for (held back until its end arrives), as a log still being
  // written needs.
  DetailTail::Update poll(DetailTail::LastLine last = DetailTail::LastLine::Wait) {
    ids.clear();
    return tail.poll([this](const DetailRow& row) { ids << row.roundId; }, last);
  }
};

}  // namespace

TEST(DetailTail, ReadsOnlyWhatWasAppended) {
  QTemporaryDir dir;
  const QString path = dir.filePath("DatiZembDettaglio.csv");
  ASSERT_TRUE(writeBytes(path, detailLogHeader() + round("r1", "Rossi Mario")));
  Reader reader{DetailTail(path), {}};
  EXPECT_EQ(reader.poll().rows, 2);
  EXPECT_EQ(reader.ids, (QStringList{"r1", "r1"}));
  EXPECT_EQ(reader.poll().rows, 0);

  // Half a row: held back while the file grows, then taken with its end.
  const QByteArray next = round("r2", "Verdi Anna");
  // Cuts the second round just past its first row plus ten bytes: the poll takes that full row and
  // holds back the ten bytes until the rest is appended.
  const qsizetype half = next.indexOf('\n') + 10;
  ASSERT_TRUE(appendBytes(path, next.first(half)));
  EXPECT_EQ(reader.poll().rows, 1);
  EXPECT_EQ(reader.ids, QStringList{"r2"});
  ASSERT_TRUE(appendBytes(path, next.sliced(half)));
  EXPECT_EQ(reader.poll().rows, 1);
  EXPECT_EQ(reader.tail.follower().unreadableLines(), 0);
  // Once the held-back row is taken, the follower's offset has caught up with the whole file.
  EXPECT_EQ(reader.tail.follower().offset(), QFileInfo(path).size());
}

TEST(DetailTail, AReplacedShortenedOrRemovedFileIsReadAgain) {
  QTemporaryDir dir;
  const QString path = dir.filePath("d.csv");
  ASSERT_TRUE(writeBytes(path, round("r1", "Rossi Mario") + round("r2", "Rossi Mario")));
  Reader reader{DetailTail(path), {}};
  // Two rounds of two characters each give 4 rows.
  EXPECT_EQ(reader.poll().rows, 4);

  // Same size, other content: a copy from another computer.
  ASSERT_TRUE(writeBytes(path, round("r3", "Rossi Mario") + round("r4", "Rossi Mario")));
  // A rewrite of the same size is still detected; the call reports the restart and hands over no
  // rows, and the following call reads the new file from its start.
  EXPECT_TRUE(reader.poll().restarted);
  EXPECT_TRUE(reader.ids.isEmpty());
  EXPECT_EQ(reader.poll().rows, 4);
  EXPECT_EQ(reader.ids.first(), "r3");

  // A shorter file also restarts the reading.
  ASSERT_TRUE(writeBytes(path, round("r5", "Rossi Mario")));
  EXPECT_TRUE(reader.poll().restarted);
  EXPECT_EQ(reader.poll().rows, 2);

  ASSERT_TRUE(QFile::remove(path));
  // Removal counts as a restart and leaves the follower unreadable; a file written afterwards is
  // read from its start without another restart.
  EXPECT_TRUE(reader.poll().restarted);
  EXPECT_FALSE(reader.tail.follower().readable());
  ASSERT_TRUE(writeBytes(path, round("r6", "Rossi Mario")));
  EXPECT_FALSE(reader.poll().restarted);
  EXPECT_EQ(reader.ids.first(), "r6");
}

TEST(DetailTail, FoldersStandForTheDetailedLogInThemWhateverItsCapitals) {
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("lab/datizembdettaglio.CSV"), round("r1", "A")));
  // The folder "lab" resolves to the detailed log inside it, found whatever its capitals; the same
  // log listed again is kept once, and "altro.csv" stays as given.
  EXPECT_EQ(detailLogPaths({"lab", "lab/datizembdettaglio.CSV", "altro.csv"}, dir.path()),
            (QStringList{dir.filePath("lab/datizembdettaglio.CSV"), dir.filePath("altro.csv")}));
  ASSERT_TRUE(pointDataFolderAt(dir.path(), dir.filePath("lab/")));
  // With no paths, the list falls back to the log in the folder set by pointDataFolderAt.
  EXPECT_EQ(detailLogPaths({}, dir.path()), QStringList{dir.filePath("lab/datizembdettaglio.CSV")});
}

TEST(DetailLoader, LoadsOnAWorkerThreadInBatchesWithProgress) {
  QTemporaryDir dir;
  QByteArray log = detailLogHeader();
  // Enough rows for several batches.
  for (int i = 0; i < 300; ++i) {
    const QByteArray id = "r" + QByteArray::number(i);
    std::vector<ItemRecord> items;
    for (int n = 0; n < 40; ++n)
      items.push_back(item("abc", n % 5 ? Outcome::Colpito : Outcome::Atterrato,
                           {typed(100 + n, n % 3 ? "" : "x"), n % 5 ? typed(200) : untyped(), n % 5 ? typed(300) : notReached()}));
    log += detailRows({QString::fromLatin1(id), i % 2 ? "Rossi Mario" : "Verdi Anna", "Liv.18 - misto",
                       at("2026-03-02T10:05:00").addDays(i % 30), false, items});
  }
  ASSERT_TRUE(writeBytes(dir.filePath("a.csv"), log));
  ASSERT_TRUE(writeBytes(dir.filePath("b.csv"), round("rb", "Bianchi Luca")));

  DetailLoader loader;
  loader.setBatchRows(10'000);
  KeyBook loaded;
  int batches = 0;
  qint64 lastRead = 0, total = 0;
  bool onCallersThread = true;
  // Each batch must arrive on the application's thread, so handlers can merge without locking.
  QObject::connect(&loader, &DetailLoader::batch, [&](std::shared_ptr<KeyBook> book) {
    onCallersThread = onCallersThread && QThread::currentThread() == qApp->thread();
    loaded.merge(std::move(*book));
    ++batches;
  });
  QObject::connect(&loader, &DetailLoader::progress, [&](qint64 read, qint64 all) {
    // Progress never goes back; the total is the byte size of every file, and the missing one adds
    // nothing to it.
    EXPECT_GE(read, lastRead);
    lastRead = read;
    total = all;
  });
  QSignalSpy finished(&loader, &DetailLoader::finished);
  loader.start({dir.filePath("a.csv"), dir.filePath("b.csv"), dir.filePath("missing.csv")});
  ASSERT_TRUE(finished.wait(60'000));
  EXPECT_TRUE(onCallersThread);
  EXPECT_GE(batches, 2);
  EXPECT_EQ(total, log.size() + round("rb", "Bianchi Luca").size());
  EXPECT_EQ(lastRead, total);

  // Reading each file whole, taking its last line, must give the same figures as the batches
  // merged.
  KeyBook whole;
  for (const char* name : {"a.csv", "b.csv"})
    DetailTail(dir.filePath(name)).poll([&](const DetailRow& row) { whole.add(row); }, DetailTail::LastLine::Take);
  EXPECT_EQ(loaded.pupils(), whole.pupils());
  EXPECT_EQ(loaded.rows(), whole.rows());

  // The tails go on from where the load ended.
  const auto load = finished.at(0).at(0).value<std::shared_ptr<DetailLoad>>();
  // One tail per path given, the missing file's included, unreadable.
  ASSERT_EQ(load->tails.size(), 3u);
  EXPECT_FALSE(load->stopped);
  EXPECT_FALSE(load->tails[2].follower().readable());
  ASSERT_TRUE(appendBytes(dir.filePath("b.csv"), round("rc", "Bianchi Luca")));
  // The tail for b.csv resumes where the load stopped, so only the appended round's 2 rows come.
  EXPECT_EQ(load->tails[1].poll({}).rows, 2);
}

TEST(DetailLoader, AStoppedOrReplacedLoadSendsNothingMore) {
  QTemporaryDir dir;
  QByteArray log;
  for (int i = 0; i < 3000; ++i) log += round(QByteArray("r" + QByteArray::number(i)).constData(), "A");
  ASSERT_TRUE(writeBytes(dir.filePath("a.csv"), log));
  ASSERT_TRUE(writeBytes(dir.filePath("b.csv"), round("only", "B")));
  DetailLoader loader;
  QStringList ids;
  QObject::connect(&loader, &DetailLoader::batch, [&](std::shared_ptr<KeyBook> book) {
    for (const PupilKeys& p : book->pupils()) ids << p.key;
  });
  QSignalSpy finished(&loader, &DetailLoader::finished);
  loader.start({dir.filePath("a.csv")});
  // Starting again replaces the first load: only one finished signal and only b.csv's pupil reach
  // the handlers.
  loader.start({dir.filePath("b.csv")});
  ASSERT_TRUE(finished.wait(60'000));
  // Delivers any queued signals still pending, so a late batch from the first load would show up
  // in the checks.
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.size(), 1);
  EXPECT_EQ(ids, QStringList{"b"});
}
