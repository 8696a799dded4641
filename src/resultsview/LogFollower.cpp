// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LogFollower.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zembrolle {
namespace {

// Read in pieces, so a year's log never sits in memory twice.
constexpr qint64 ChunkBytes = 1 << 20;
// Enough to hold a whole row, its round's identifier included: a copy of
// another log seldom shares both its first and its last row with this one.
constexpr qint64 CheckBytes = 512;

// Opens the log without ever waiting. Checking the name first and opening
// it then would leave a moment in which a pipe put in its place holds the
// open, and the view, until some writer comes; the opened file itself is
// checked instead.
LogFollower::Access openLog(const QString& path, QFile& file) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? LogFollower::Access::Missing : LogFollower::Access::Denied;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return LogFollower::Access::NotAFile;
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return LogFollower::Access::Denied;
  }
  return LogFollower::Access::Readable;
#else
  const QFileInfo info(path);
  if (!info.exists()) return LogFollower::Access::Missing;
  if (!info.isFile()) return LogFollower::Access::NotAFile;
  file.setFileName(path);
  return file.open(QIODevice::ReadOnly) ? LogFollower::Access::Readable : LogFollower::Access::Denied;
#endif
}

}  // namespace

LogFollower::LogFollower(QString path, qsizetype longestLine)
    : path_(std::move(path)), longestLine_(std::max<qsizetype>(longestLine, 1)) {}

void LogFollower::rewind() {
  offset_ = 0;
  sizeSeen_ = -1;
  before_.clear();
  head_.clear();
  skipping_ = false;
  unreadable_ = 0;
  longLines_ = 0;
}

void LogFollower::take(QByteArrayView line, const LineHandler& handler) {
  if (!handler(line)) ++unreadable_;
}

LogFollower::Update LogFollower::poll(const LineHandler& handler, LastLine lastLine, const Progress& progress) {
  Update update;
  QFile file;
  access_ = openLog(path_, file);
  if (access_ != Access::Readable) {
    // Gone: whatever it held is void; it is read from the start when it
    // comes back.
    update.restarted = offset_ > 0 || sizeSeen_ > 0;
    rewind();
    return update;
  }
  const qint64 size = file.size();
  const bool stillGrowing = size != sizeSeen_;
  if (replaced(file, size)) {
    update.restarted = true;
    rewind();
    return update;
  }
  sizeSeen_ = size;

  file.seek(offset_);
  qint64 at = offset_;  // the file position of the chunk's first byte
  QByteArray line;      // the start of a line that runs on into the next chunk
  bool stopped = false;
  while (at < size && !stopped) {
    const QByteArray chunk = file.read(std::min(ChunkBytes, size - at));
    if (chunk.isEmpty()) break;
    const QByteArrayView bytes(chunk);
    qsizetype start = 0;
    while (start < bytes.size()) {
      const qsizetype end = bytes.indexOf('\n', start);
      const qsizetype stop = end < 0 ? bytes.size() : end;
      const QByteArrayView piece = bytes.sliced(start, stop - start);
      if (skipping_) {
        offset_ = at + stop;
      } else if (line.size() + piece.size() > longestLine_) {
        // No record is this long: the rest of the line is passed over as it
        // is read, wherever its end turns out to be.
        skipping_ = true;
        ++unreadable_;
        ++longLines_;
        line.clear();
        offset_ = at + stop;
      } else if (end >= 0) {
        if (line.isEmpty()) {
          take(piece, handler);
        } else {
          line += piece;
          take(line, handler);
          line.clear();
        }
      } else {
        line += piece;
      }
      if (end < 0) break;
      skipping_ = false;
      offset_ = at + end + 1;
      start = end + 1;
    }
    at += bytes.size();
    if (progress && !progress(offset_, size)) stopped = true;
  }
  if (!stopped && at == size && (lastLine == LastLine::Take || !stillGrowing) && !line.isEmpty()) {
    take(line, handler);
    offset_ += line.size();
  }
  // With nothing more to come, a long last line ends with the file.
  if (!stopped && lastLine == LastLine::Take) skipping_ = false;
  keepMarks(file);
  return update;
}

bool LogFollower::replaced(QFile& file, qint64 size) const {
  if (size < offset_) return true;
  if (offset_ == 0) return false;
  if (file.read(head_.size()) != head_) return true;
  file.seek(offset_ - before_.size());
  return file.read(before_.size()) != before_;
}

void LogFollower::keepMarks(QFile& file) {
  const qint64 kept = qMin(offset_, CheckBytes);
  if (kept > 0 && file.seek(offset_ - kept)) {
    before_ = file.read(kept);
  } else {
    before_.clear();
  }
  head_ = kept > 0 && file.seek(0) ? file.read(kept) : QByteArray();
}

}  // namespace zembrolle
