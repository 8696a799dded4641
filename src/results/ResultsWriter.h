// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes rounds to the results logs on a thread of its own, one after
// another in the order they were handed in, so that a log locked by another
// computer or a slow share never freezes the windows.

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "results/ResultsLog.h"

namespace zembrolle {

class ResultsWriter final : public QObject, public RoundStore {
  Q_OBJECT
 public:
  explicit ResultsWriter(std::unique_ptr<ResultsLog> log, QObject* parent = nullptr);
  // Finishes every write handed in first, without waiting for locks any
  // more: a round the pupil played is stored, or kept on this computer,
  // even when the program is quit while another computer holds a log.
  ~ResultsWriter() override;

  // `stored` runs on this object's thread once both logs are written.
  void store(const RoundRecord& record, WallClock now,
             std::function<void(const LogOutcome&)> stored) override;
  // Delivers the rounds kept on this computer, as at start-up.
  void deliverKept();
  // Blocks until everything handed in so far is written (the answers are
  // still delivered through the event loop).
  void waitUntilWritten();

  // The program is quitting: waits at most `limit` for the writes handed in,
  // then, when the write under way is stuck with all it holds kept, at most
  // `limit` again while the rounds waiting behind it are kept on this computer.
  enum class Ending {
    Written,    // all is written; destroying this object takes no time
    KeptAlone,  // what is left is sending rounds already kept on this computer, held
                // up by the data folder: the program may end now without destroying
                // this object (its thread is stuck), the next start sends them
    Writing,    // a round is not kept yet: destroying this object waits for it
  };
  Ending finishWithin(std::chrono::milliseconds limit);

 private:
  struct Job {
    std::function<void()> write;
    // The round it stores, kept for later should the program quit before
    // its turn; none for a delivery of the kept ones.
    std::optional<RoundRecord> round = std::nullopt;
    QDateTime endedAt = {};
  };
  void run();
  void post(Job job);
  // Keeps `waiting` for the next start, on a thread of its own (this
  // computer's disk may hang too); what cannot be kept goes back in line.
  void keepForLater(std::deque<Job> waiting);
  bool idle() const { return jobs_.empty() && !busy_ && !keeping_; }

  std::unique_ptr<ResultsLog> log_;
  QString unsettledFolder_;  // from the start-up's delivery, for the next notice; writer thread only
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  bool keeping_ = false;  // the rounds taken out of line are being kept
  std::thread thread_;
  std::thread keeper_;
};

}  // namespace zembrolle
