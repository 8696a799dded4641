// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows the detailed log as it grows: each call reads only the bytes
// appended since the last one and hands over its rows one by one, never
// keeping them. A line still being written is left for the next call; a
// file that was shortened or replaced is read again from the start. A line
// too long for any row is skipped without ever being held whole.

#include <QByteArray>
#include <QString>

#include <functional>

#include "results/DetailLogFormat.h"

namespace zembrolle {

class DetailTail {
 public:
  // Far beyond any row the game writes (a few hundred bytes).
  static constexpr qsizetype MaxLineBytes = 64 * 1024;

  explicit DetailTail(QString path);

  enum class LastLine {
    Wait,  // a last line without its line end may still be being written
    Take,  // read it anyway: nothing more will be written
  };

  using RowSink = std::function<void(const DetailRow&)>;
  // Bytes read so far and the file's size; false stops the reading at a
  // line end, to go on from there at the next call.
  using Progress = std::function<bool(qint64 read, qint64 size)>;

  struct Update {
    // The file was shortened, replaced or removed: the rows handed over
    // before are void. Nothing else was read; the next call starts afresh.
    bool restarted = false;
    qint64 rows = 0;
  };

  // Hands the new rows to `sink`, in file order. A last line without its
  // line end is held back, and taken at the next call that finds the file
  // no longer growing.
  Update poll(const RowSink& sink, LastLine lastLine = LastLine::Wait, const Progress& progress = {});
  // Reads from the start again at the next call.
  void rewind();

  const QString& path() const { return path_; }
  // Whether the last call could open the file.
  bool readable() const { return readable_; }
  // Lines of the current content that held no row and no header, too long
  // ones among them.
  int unreadableLines() const { return unreadable_; }
  qint64 offset() const { return offset_; }

 private:
  void readLine(QByteArrayView line, const RowSink& sink, Update& update);

  QString path_;
  bool readable_ = false;
  qint64 offset_ = 0;      // where the next line starts, or within a line being skipped
  qint64 sizeSeen_ = -1;   // the file's size at the last call
  QByteArray before_;      // the bytes just before offset_ and
  QByteArray head_;        // the first ones, to notice a replaced file
  bool skipping_ = false;  // offset_ is inside a line too long to read
  int unreadable_ = 0;
  DetailLineReader reader_;
};

}  // namespace zembrolle
