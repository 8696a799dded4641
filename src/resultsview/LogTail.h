// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows one spreadsheet log as it grows (LogFollower), reading its rounds:
// each call hands over the rounds appended since the last one; a file that
// was shortened or replaced is read again whole in the same call.

#include <QList>
#include <QString>

#include "results/LoggedRound.h"
#include "resultsview/LogFollower.h"

namespace zembrolle {

class LogTail {
 public:
  using LastLine = LogFollower::LastLine;

  explicit LogTail(QString path, qsizetype longestLine = LogFollower::DefaultLongestLine)
      : follower_(std::move(path), longestLine) {}

  struct Update {
    bool restarted = false;    // the rounds read before are void; these replace them
    QList<LoggedRound> rounds;
  };

  // Reads what is new.
  Update poll(LastLine lastLine = LastLine::Wait);

  // The file, what was found there and the lines passed over.
  const LogFollower& follower() const { return follower_; }

 private:
  LogFollower follower_;
};

}  // namespace zembrolle
