// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows one spreadsheet log as it grows: each call reads only the bytes
// appended since the last one. A line still being written is left for the
// next call; a file that was shortened or replaced is read again whole.
// Whatever the file holds, memory stays bounded: a line longer than any
// round could be is skipped and counted, read in pieces, never held whole.

#include <QByteArray>
#include <QList>
#include <QString>

#include "results/LoggedRound.h"

namespace zembrolle {

class LogTail {
 public:
  // A round's line is a few hundred bytes; beyond this a line is no round.
  static constexpr qsizetype DefaultLongestLine = 64 * 1024;

  explicit LogTail(QString path, qsizetype longestLine = DefaultLongestLine);

  enum class LastLine {
    Wait,  // a last line without its line end may still be being written
    Take,  // read it anyway: nothing more will be written
  };

  struct Update {
    bool restarted = false;    // the rounds read before are void; these replace them
    QList<LoggedRound> rounds;
  };

  // What the last call found under the log's name.
  enum class Access {
    Readable,
    Missing,   // nothing there (yet)
    NotAFile,  // a folder, a pipe, a device: never read, never waited on
    Denied,    // there, but it could not be opened
  };

  // Reads what is new. A last line without its line end is held back, and
  // taken at the next call that finds the file no longer growing.
  Update poll(LastLine lastLine = LastLine::Wait);

  const QString& path() const { return path_; }
  Access access() const { return access_; }
  // Whether the last call could open the file.
  bool readable() const { return access_ == Access::Readable; }
  // Lines of the current content that held no round and no header, the
  // too long ones included.
  int unreadableLines() const { return unreadable_; }
  // Of those, the lines longer than the longest a round can have.
  int longLines() const { return longLines_; }
  qint64 offset() const { return offset_; }

 private:
  void restart();
  void readLines(QByteArrayView bytes, Update& update);

  QString path_;
  qsizetype longestLine_;
  Access access_ = Access::Missing;
  qint64 offset_ = 0;         // the end of the last byte read: a line end, or inside a long line
  qint64 sizeSeen_ = -1;      // the file's size at the last call
  QByteArray before_;         // the bytes just before offset_, to notice a replaced file
  bool skipping_ = false;     // offset_ is inside a line too long to read
  int unreadable_ = 0;
  int longLines_ = 0;
};

}  // namespace zembrolle
