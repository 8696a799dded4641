// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer thread stores rounds in the order they ended, each stamped with
// the moment it ended, however long the files keep it waiting.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "QtPrinters.h"
#include "TestFiles.h"
#include "results/CsvLogFormat.h"
#include "results/FileResultsLog.h"
#include "results/ResultsWriter.h"
#include "results/TextLogFormat.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

// A log whose first round is held until the test lets it go, as behind a
// lock another computer holds; it notes the moments it is given.
class HeldLog : public ResultsLog {
 public:
  explicit HeldLog(std::shared_future<void> release) : release_(std::move(release)) {}
  LogOutcome append(const RoundRecord& record, const WallClock& now) override {
    if (record.avanzamento == 1) release_.wait();
    const std::lock_guard<std::mutex> lock(mutex_);
    stamps_.push_back({record.avanzamento, now(), now()});
    return {RecordStore::DataFolder, RecordStore::DataFolder, {}, {}, 0, 0, {}, {}};
  }
  struct Stamps { int round; QDateTime text, csv; };
  std::vector<Stamps> stamps() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return stamps_;
  }

 private:
  std::shared_future<void> release_;
  std::mutex mutex_;
  std::vector<Stamps> stamps_;
};

}  // namespace

TEST(ResultsWriter, ARoundIsStampedWithTheMomentItEndedNotWhenItIsWritten) {
  std::promise<void> release;
  auto log = std::make_unique<HeldLog>(release.get_future().share());
  HeldLog& held = *log;
  QDateTime clockShows(QDate(2024, 10, 1), QTime(9, 0, 0));
  const WallClock clock = [&] { return clockShows; };
  ResultsWriter writer(std::move(log));
  int answered = 0;
  const auto count = [&](const LogOutcome&) { ++answered; };

  writer.store({"Rossi Mario", "Liv.1", 10, 0, 1}, clock, count);
  const QDateTime secondEnded = clockShows.addSecs(40);
  clockShows = secondEnded;
  writer.store({"Bianchi Anna", "Liv.2", 20, 1, 2}, clock, count);
  clockShows = clockShows.addSecs(35);  // the held log lets go much later
  release.set_value();
  writer.waitUntilWritten();
  QCoreApplication::sendPostedEvents(&writer);

  const auto stamps = held.stamps();
  ASSERT_EQ(stamps.size(), 2u);
  EXPECT_EQ(stamps[0].round, 1);
  EXPECT_EQ(stamps[0].text, QDateTime(QDate(2024, 10, 1), QTime(9, 0, 0)));
  EXPECT_EQ(stamps[1].round, 2);
  EXPECT_EQ(stamps[1].text, secondEnded);
  EXPECT_EQ(stamps[1].csv, secondEnded);
  EXPECT_EQ(answered, 2);
}

namespace {

// A start-up delivery that gave up on a folder that is gone.
struct GaveUpAtStartUp : ResultsLog {
  LogOutcome append(const RoundRecord&, const WallClock&) override {
    return {RecordStore::DataFolder, RecordStore::DataFolder, {}, {}, 0, 0, {}, {}};
  }
  LogOutcome deliverKept() override {
    return {RecordStore::DataFolder, RecordStore::DataFolder, {}, {}, 1, 1, "/vecchia/", {}};
  }
};

}  // namespace

TEST(ResultsWriter, WhatTheStartUpsDeliveryMustTellComesWithTheNextRoundOnce) {
  ResultsWriter writer(std::make_unique<GaveUpAtStartUp>());
  std::vector<QString> notices;
  const WallClock clock = [] { return QDateTime(QDate(2024, 10, 1), QTime(9, 0, 0)); };
  writer.deliverKept();
  for (int round = 0; round < 2; ++round) {
    writer.store({"Rossi Mario", "Liv.1", 10, 0, 40}, clock,
                 [&](const LogOutcome& outcome) { notices.push_back(outcome.notice()); });
  }
  writer.waitUntilWritten();
  QCoreApplication::sendPostedEvents(&writer);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators("/vecchia/"))) << notices[0].toStdString();
  EXPECT_TRUE(notices[1].isEmpty()) << notices[1].toStdString();
}

#ifdef ZB_CAN_HOLD_LOG_LOCKS
// Quitting while another computer holds a log for ever ends at once: the
// rounds it held up are kept on this computer, and the next start delivers
// each of them once.
TEST(ResultsWriter, QuittingWhileALogIsHeldKeepsItsRoundsAndEndsAtOnce) {
  QTemporaryDir work;
  const QString data = work.filePath("Quadernix/");
  const QString fallback = work.filePath("fallback/");
  ASSERT_TRUE(pointDataFolderAt(work.path(), data));
  ASSERT_TRUE(QDir().mkpath(data));
  auto holder = std::make_unique<HeldLock>(data + "DatiZemb.txt");
  ASSERT_TRUE(holder->held());
  const QDateTime when(QDate(2024, 10, 1), QTime(9, 0, 0));
  const WallClock clock = [when] { return when; };
  const RoundRecord rounds[] = {{"Rossi Mario", "Liv.1", 10, 0, 40}, {"Bianchi Anna", "Liv.2", 20, 1, 40}};
  // Locks waited for long, as a slow share might need while playing.
  const FileResultsLog::Places places{work.path(), fallback, std::chrono::seconds(20)};

  auto writer = std::make_unique<ResultsWriter>(std::make_unique<FileResultsLog>(places));
  for (const RoundRecord& round : rounds) writer->store(round, clock, [](const LogOutcome&) {});
  QElapsedTimer quitting;
  quitting.start();
  writer.reset();
  EXPECT_LT(quitting.elapsed(), 10'000) << "quitting waited for the held log";

  const QByteArray keptText = textLogHeader() + textLogRecord(rounds[0], when) + textLogRecord(rounds[1], when);
  const QByteArray csv = csvLogHeader() + csvLogRecord(rounds[0], when) + csvLogRecord(rounds[1], when);
  EXPECT_EQ(readBytes(fallback + "DatiZemb.txt"), keptText);
  EXPECT_EQ(readBytes(data + "DatiZemb.csv"), csv);

  holder.reset();
  const LogOutcome nextStart = FileResultsLog(places).deliverKept();
  EXPECT_EQ(nextStart.deliveredText, 2);
  EXPECT_EQ(readBytes(data + "DatiZemb.txt"), keptText);
  EXPECT_EQ(readBytes(data + "DatiZemb.csv"), csv);
  EXPECT_FALSE(QFile::exists(fallback + "DatiZemb.txt"));
}
#endif

namespace {

// What happened to each round, looked at after the writer and its log are gone.
struct RoundsSeen {
  std::mutex mutex;
  std::vector<int> written, kept;
  void note(std::vector<int>& rounds, const RoundRecord& record) {
    const std::lock_guard<std::mutex> lock(mutex);
    rounds.push_back(record.avanzamento);
  }
};

// A log that hangs on its first round until the test lets it go, as a share
// that stopped answering, saying whether that round was kept first; rounds
// a quitting program keeps for later are kept, refused, or hang there too.
class HungLog : public ResultsLog {
 public:
  enum class Keeping { Works, Fails, Hangs };
  HungLog(std::shared_future<void> release, bool keptFirst, Keeping keeping, std::shared_ptr<RoundsSeen> seen)
      : release_(std::move(release)), keptFirst_(keptFirst), keeping_(keeping), seen_(std::move(seen)) {}
  LogOutcome append(const RoundRecord& record, const WallClock&) override {
    if (record.avanzamento == 1) {
      hanging_ = true;
      release_.wait();
      hanging_ = false;
    }
    seen_->note(seen_->written, record);
    return {RecordStore::DataFolder, RecordStore::DataFolder, {}, {}, 0, 0, {}, {}};
  }
  bool onlyKeptLeft() const override { return hanging_ && keptFirst_; }
  bool keepForLater(const RoundRecord& record, const WallClock&) override {
    if (keeping_ == Keeping::Fails) return false;
    if (keeping_ == Keeping::Hangs) release_.wait();
    seen_->note(seen_->kept, record);
    return true;
  }

 private:
  std::shared_future<void> release_;
  const bool keptFirst_;
  const Keeping keeping_;
  std::shared_ptr<RoundsSeen> seen_;
  std::atomic<bool> hanging_{false};
};

}  // namespace

// Quitting waits a bounded while; a write stuck on the data folder lets the
// program end when all it holds is kept on this computer and the rounds
// waiting behind it could be kept there too. Whatever else happens, each
// round is written or kept, once.
TEST(ResultsWriter, QuittingEndsAtOnceOnlyWhenWhatIsStuckIsKept) {
  using Keeping = HungLog::Keeping;
  using Ending = ResultsWriter::Ending;
  const struct {
    const char* what;
    bool hangs;
    bool keptFirst;
    int rounds;
    Keeping keeping;
    Ending ending;
    std::vector<int> kept;  // by the quitting program, for the next start
    std::vector<int> written;  // once the share answers again
  } rows[] = {
      {"nothing stuck", false, true, 2, Keeping::Works, Ending::Written, {}, {1, 2}},
      {"a kept round stuck", true, true, 1, Keeping::Works, Ending::KeptAlone, {}, {1}},
      {"a round stuck before it was kept", true, false, 1, Keeping::Works, Ending::Writing, {}, {1}},
      {"a round waiting behind a kept one", true, true, 2, Keeping::Works, Ending::KeptAlone, {2}, {1}},
      {"two rounds waiting behind a kept one", true, true, 3, Keeping::Works, Ending::KeptAlone, {2, 3}, {1}},
      {"a round waiting behind one not kept", true, false, 2, Keeping::Works, Ending::Writing, {}, {1, 2}},
      {"a waiting round this computer refuses too", true, true, 2, Keeping::Fails, Ending::Writing, {}, {1, 2}},
      {"a waiting round whose keeping hangs too", true, true, 2, Keeping::Hangs, Ending::Writing, {2}, {1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::promise<void> release;
    if (!row.hangs) release.set_value();
    const auto seen = std::make_shared<RoundsSeen>();
    {
      ResultsWriter writer(
          std::make_unique<HungLog>(release.get_future().share(), row.keptFirst, row.keeping, seen));
      for (int n = 1; n <= row.rounds; ++n) {
        writer.store({"Rossi Mario", "Liv.1", 10, 0, n}, [] { return QDateTime(); }, [](const LogOutcome&) {});
      }
      EXPECT_EQ(writer.finishWithin(std::chrono::milliseconds(300)), row.ending);
      if (row.hangs) release.set_value();  // the writer may be destroyed now
    }
    EXPECT_EQ(seen->kept, row.kept);
    EXPECT_EQ(seen->written, row.written);
  }
}
