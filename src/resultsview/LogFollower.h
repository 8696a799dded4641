// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Follows one log as it grows, for every log the view reads: each call reads
// only the bytes appended since the last one and hands each whole line to
// the caller, never keeping it. A line still being written is left for the
// next call; a file shortened, replaced or removed is reported, and read
// again from its start at the next call. Whatever the file holds, memory
// stays bounded: a line longer than any record could be is skipped and
// counted, read in pieces, never held whole; a pipe or a device under the
// log's name is never waited on.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QFile;

namespace zembrolle {

class LogFollower {
 public:
  // A record's line is a few hundred bytes; beyond this a line is no record.
  static constexpr qsizetype DefaultLongestLine = 64 * 1024;

  explicit LogFollower(QString path, qsizetype longestLine = DefaultLongestLine);

  enum class LastLine {
    Wait,  // a last line without its line end may still be being written
    Take,  // read it anyway: nothing more will be written
  };

  // What the last call found under the log's name.
  enum class Access {
    Readable,
    Missing,   // nothing there (yet)
    NotAFile,  // a folder, a pipe, a device: never read, never waited on
    Denied,    // there, but it could not be opened
  };

  // A whole line, without its line feed; false when it held nothing the
  // log's reader takes (a header or a blank line is no such line).
  using LineHandler = std::function<bool(QByteArrayView line)>;
  // Bytes read so far and the file's size; false stops the reading at a
  // line end, to go on from there at the next call.
  using Progress = std::function<bool(qint64 read, qint64 size)>;

  struct Update {
    // The file was shortened, replaced or removed: the lines handed over
    // before are void. Nothing else was read; the next call starts afresh.
    bool restarted = false;
  };

  // Hands the new lines to `handler`, in file order. A last line without its
  // line end is held back, and taken at the next call that finds the file
  // no longer growing; a long line is passed over up to its end however
  // slowly it is written, or up to the end of the file with `Take`.
  Update poll(const LineHandler& handler, LastLine lastLine = LastLine::Wait, const Progress& progress = {});
  // Reads from the start again at the next call.
  void rewind();

  const QString& path() const { return path_; }
  Access access() const { return access_; }
  bool readable() const { return access_ == Access::Readable; }
  // Lines of the current content that the handler refused, and the too
  // long ones.
  int unreadableLines() const { return unreadable_; }
  // Of those, the lines longer than the longest a record can have.
  int longLines() const { return longLines_; }
  qint64 offset() const { return offset_; }

 private:
  void take(QByteArrayView line, const LineHandler& handler);
  // Whether the file is no longer the one read so far: shorter, or other
  // bytes at its start or just before where the reading stopped.
  bool replaced(QFile& file, qint64 size) const;
  // Remembers those bytes for the next call.
  void keepMarks(QFile& file);

  QString path_;
  qsizetype longestLine_;
  Access access_ = Access::Missing;
  qint64 offset_ = 0;      // where the next line starts, or within a line being skipped
  qint64 sizeSeen_ = -1;   // the file's size at the last call
  QByteArray before_;      // the bytes just before offset_ and
  QByteArray head_;        // the first ones, to notice a replaced file
  bool skipping_ = false;  // offset_ is inside a line too long to read
  int unreadable_ = 0;
  int longLines_ = 0;
};

}  // namespace zembrolle
