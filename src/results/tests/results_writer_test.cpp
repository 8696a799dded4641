// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer thread stores rounds in the order they ended, each stamped with
// the moment it ended, however long the files keep it waiting.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "QtPrinters.h"
#include "results/ResultsWriter.h"

using namespace zembrolle;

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
    return {RecordStore::DataFolder, RecordStore::DataFolder, {}, {}, 0, 0};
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
