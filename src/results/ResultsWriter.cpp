// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultsWriter.h"

#include <QtDebug>

#include <exception>
#include <iterator>
#include <utility>

namespace zembrolle {
namespace {

// Whatever goes wrong with the files, the pupil hears about it and the
// program goes on.
LogOutcome guarded(const std::function<LogOutcome()>& write) {
  try {
    return write();
  } catch (const std::exception& error) {
    qWarning() << "Results not stored:" << error.what();
  } catch (...) {
    qWarning() << "Results not stored";
  }
  return {};
}

}  // namespace

ResultsWriter::ResultsWriter(std::unique_ptr<ResultsLog> log, QObject* parent)
    : QObject(parent), log_(std::move(log)), thread_([this] { run(); }) {}

ResultsWriter::~ResultsWriter() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The pupil is leaving: a log another computer holds is not waited for,
  // the round is kept on this computer and delivered at the next start.
  log_->giveUpWaiting();
  if (keeper_.joinable()) keeper_.join();
  thread_.join();
}

void ResultsWriter::store(const RoundRecord& record, WallClock now,
                          std::function<void(const LogOutcome&)> stored) {
  // The round's time is the moment it ended, not the moment a slow share or
  // another computer's lock lets its lines be written.
  const QDateTime endedAt = now();
  Job job{[this, record, endedAt, stored = std::move(stored)] {
            LogOutcome outcome =
                guarded([&] { return log_->append(record, [endedAt] { return endedAt; }); });
            if (outcome.unsettledFolder.isEmpty()) outcome.unsettledFolder = std::exchange(unsettledFolder_, {});
            QMetaObject::invokeMethod(this, [stored, outcome] { stored(outcome); }, Qt::QueuedConnection);
          },
          record, endedAt};
  post(std::move(job));
}

void ResultsWriter::deliverKept() {
  // Nobody sees the start-up's outcome; what the teacher must hear of it
  // goes with the next round's notice.
  post({[this] { unsettledFolder_ = guarded([this] { return log_->deliverKept(); }).unsettledFolder; }});
}

void ResultsWriter::waitUntilWritten() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return idle(); });
}

ResultsWriter::Ending ResultsWriter::finishWithin(std::chrono::milliseconds limit) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  log_->giveUpWaiting();
  std::unique_lock<std::mutex> lock(mutex_);
  if (changed_.wait_for(lock, limit, [this] { return idle(); })) return Ending::Written;
  // Rounds waiting behind a write stuck on the data folder join the ones it
  // kept, after them, and the next start sends all in order; they are taken
  // out of line first, so the stuck write, should it end, never sends them
  // a second time.
  if (!jobs_.empty() && !keeping_ && log_->onlyKeptLeft()) {
    keeping_ = true;
    std::deque<Job> waiting = std::exchange(jobs_, {});
    lock.unlock();
    if (keeper_.joinable()) keeper_.join();  // a quit before this one, long done
    keeper_ = std::thread([this, waiting = std::move(waiting)]() mutable { keepForLater(std::move(waiting)); });
    lock.lock();
    changed_.wait_for(lock, limit, [this] { return !keeping_; });
  }
  if (idle()) return Ending::Written;
  if (!keeping_ && jobs_.empty() && log_->onlyKeptLeft()) return Ending::KeptAlone;
  qWarning() << "Quitting waits for the results logs: a round is neither written nor kept on this computer yet";
  return Ending::Writing;
}

void ResultsWriter::keepForLater(std::deque<Job> waiting) {
  while (!waiting.empty()) {
    const Job& job = waiting.front();
    if (job.round) {
      const QDateTime endedAt = job.endedAt;
      bool kept = false;
      try {
        kept = log_->keepForLater(*job.round, [endedAt] { return endedAt; });
      } catch (const std::exception& error) {
        qWarning() << "Round not kept for the next start:" << error.what();
      } catch (...) {
        qWarning() << "Round not kept for the next start";
      }
      if (!kept) break;
    }
    waiting.pop_front();
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  // What this computer did not take is written in its turn, as before.
  jobs_.insert(jobs_.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
  keeping_ = false;
  changed_.notify_all();
}

void ResultsWriter::post(Job job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void ResultsWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // Rounds being kept by a quitting program may come back to be written.
    changed_.wait(lock, [this] { return !jobs_.empty() || (stopping_ && !keeping_); });
    if (jobs_.empty()) return;  // stopping, and nothing left to write
    std::function<void()> job = std::move(jobs_.front().write);
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace zembrolle
