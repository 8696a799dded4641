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
  static constexpr qsizetype DefaultLongestLine = LogFollower::DefaultLongestLine;
  using LastLine = LogFollower::LastLine;
  using Access = LogFollower::Access;

  explicit LogTail(QString path, qsizetype longestLine = DefaultLongestLine)
      : follower_(std::move(path), longestLine) {}

  struct Update {
    bool restarted = false;    // the rounds read before are void; these replace them
    QList<LoggedRound> rounds;
  };

  // Reads what is new.
  Update poll(LastLine lastLine = LastLine::Wait);

  const QString& path() const { return follower_.path(); }
  Access access() const { return follower_.access(); }
  bool readable() const { return follower_.readable(); }
  int unreadableLines() const { return follower_.unreadableLines(); }
  int longLines() const { return follower_.longLines(); }
  qint64 offset() const { return follower_.offset(); }

 private:
  LogFollower follower_;
};

}  // namespace zembrolle
