// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows one spreadsheet log as it grows: each call reads only the bytes
// appended since the last one. A line still being written is left for the
// next call; a file that was shortened or replaced is read again whole.

#include <QByteArray>
#include <QList>
#include <QString>

#include "results/LoggedRound.h"

namespace zembrolle {

class LogTail {
 public:
  explicit LogTail(QString path);

  enum class LastLine {
    Wait,  // a last line without its line end may still be being written
    Take,  // read it anyway: nothing more will be written
  };

  struct Update {
    bool restarted = false;    // the rounds read before are void; these replace them
    QList<LoggedRound> rounds;
  };

  // Reads what is new. A last line without its line end is held back, and
  // taken at the next call that finds the file no longer growing.
  Update poll(LastLine lastLine = LastLine::Wait);

  const QString& path() const { return path_; }
  // Whether the last call could open the file.
  bool readable() const { return readable_; }
  // Lines of the current content that held no round and no header.
  int unreadableLines() const { return unreadable_; }
  qint64 offset() const { return offset_; }

 private:
  void restart();
  void readLines(QByteArrayView bytes, Update& update);

  QString path_;
  bool readable_ = false;
  qint64 offset_ = 0;         // the end of the last line read
  qint64 sizeSeen_ = -1;      // the file's size at the last call
  QByteArray before_;         // the bytes just before offset_, to notice a replaced file
  int unreadable_ = 0;
};

}  // namespace zembrolle
