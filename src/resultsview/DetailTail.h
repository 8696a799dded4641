// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows the detailed log as it grows (LogFollower), handing over its rows
// one by one, never keeping them. A file that was shortened or replaced is
// reported, and read again from the start at the next call.

#include <QString>

#include <functional>

#include "results/DetailLogFormat.h"
#include "resultsview/LogFollower.h"

namespace zembrolle {

class DetailTail {
 public:
  using LastLine = LogFollower::LastLine;
  using Progress = LogFollower::Progress;
  using RowSink = std::function<void(const DetailRow&)>;

  explicit DetailTail(QString path) : follower_(std::move(path)) {}

  struct Update {
    // The file was shortened, replaced or removed: the rows handed over
    // before are void. Nothing else was read; the next call starts afresh.
    bool restarted = false;
    qint64 rows = 0;
  };

  // Hands the new rows to `sink`, in file order.
  Update poll(const RowSink& sink, LastLine lastLine = LastLine::Wait, const Progress& progress = {});
  // Reads from the start again at the next call.
  void rewind() { follower_.rewind(); }

  // The file, what was found there and the lines passed over.
  const LogFollower& follower() const { return follower_; }

 private:
  LogFollower follower_;
  DetailLineReader reader_;
};

}  // namespace zembrolle
