// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultsWriter.h"

#include <QtDebug>

#include <exception>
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
  thread_.join();
}

void ResultsWriter::store(const RoundRecord& record, WallClock now,
                          std::function<void(const LogOutcome&)> stored) {
  // The round's time is the moment it ended, not the moment a slow share or
  // another computer's lock lets its lines be written.
  const QDateTime endedAt = now();
  post([this, record, endedAt, stored = std::move(stored)] {
    LogOutcome outcome =
        guarded([&] { return log_->append(record, [endedAt] { return endedAt; }); });
    if (outcome.unsettledFolder.isEmpty()) outcome.unsettledFolder = std::exchange(unsettledFolder_, {});
    QMetaObject::invokeMethod(this, [stored, outcome] { stored(outcome); }, Qt::QueuedConnection);
  });
}

void ResultsWriter::deliverKept() {
  // Nobody sees the start-up's outcome; what the teacher must hear of it
  // goes with the next round's notice.
  post([this] { unsettledFolder_ = guarded([this] { return log_->deliverKept(); }).unsettledFolder; });
}

void ResultsWriter::waitUntilWritten() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

ResultsWriter::Ending ResultsWriter::finishWithin(std::chrono::milliseconds limit) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  log_->giveUpWaiting();
  std::unique_lock<std::mutex> lock(mutex_);
  if (changed_.wait_for(lock, limit, [this] { return jobs_.empty() && !busy_; })) return Ending::Written;
  // A round waiting behind the stuck one is not kept anywhere yet.
  return jobs_.empty() && log_->onlyKeptLeft() ? Ending::KeptAlone : Ending::Writing;
}

void ResultsWriter::post(std::function<void()> job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void ResultsWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to write
    std::function<void()> job = std::move(jobs_.front());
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
