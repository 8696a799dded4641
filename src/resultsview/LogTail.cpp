// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LogTail.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "results/CsvLogFormat.h"

namespace zembrolle {
namespace {

// Read in pieces, so a year's log never sits in memory twice.
constexpr qint64 ChunkBytes = 1 << 20;
constexpr qint64 CheckBytes = 64;
// Room for the rounds of a piece is made as they come, not for the whole
// file at once: a file of one enormous line holds no round at all.
constexpr qint64 ReservedRounds = 1 << 14;

// Opens the log without ever waiting. Checking the name first and opening
// it then would leave a moment in which a pipe put in its place holds the
// open, and the view, until some writer comes; the opened file itself is
// checked instead.
LogTail::Access openLog(const QString& path, QFile& file) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? LogTail::Access::Missing : LogTail::Access::Denied;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return LogTail::Access::NotAFile;
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return LogTail::Access::Denied;
  }
  return LogTail::Access::Readable;
#else
  const QFileInfo info(path);
  if (!info.exists()) return LogTail::Access::Missing;
  if (!info.isFile()) return LogTail::Access::NotAFile;
  file.setFileName(path);
  return file.open(QIODevice::ReadOnly) ? LogTail::Access::Readable : LogTail::Access::Denied;
#endif
}

}  // namespace

LogTail::LogTail(QString path, qsizetype longestLine)
    : path_(std::move(path)), longestLine_(std::max<qsizetype>(longestLine, 1)) {}

void LogTail::restart() {
  offset_ = 0;
  before_.clear();
  skipping_ = false;
  unreadable_ = 0;
  longLines_ = 0;
}

void LogTail::readLines(QByteArrayView bytes, Update& update) {
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    if (end - start > longestLine_) {
      ++unreadable_;
      ++longLines_;
      start = end + 1;
      continue;
    }
    ReadLine line = readCsvLogLine(bytes.sliced(start, end - start));
    if (line.kind == LineKind::Round) {
      update.rounds.append(std::move(line.round));
    } else if (line.kind == LineKind::Unreadable) {
      ++unreadable_;
    }
    start = end + 1;
  }
}

LogTail::Update LogTail::poll(LastLine lastLine) {
  Update update;
  QFile file;
  access_ = openLog(path_, file);
  if (access_ != Access::Readable) {
    // Gone: whatever it held is void; it is read from the start when it
    // comes back.
    if (offset_ > 0 || sizeSeen_ > 0) update.restarted = true;
    restart();
    sizeSeen_ = -1;
    return update;
  }
  const qint64 size = file.size();
  bool stillGrowing = size != sizeSeen_;
  if (size < offset_) {
    update.restarted = true;
  } else if (offset_ > 0) {
    file.seek(offset_ - before_.size());
    if (file.read(before_.size()) != before_) update.restarted = true;
  }
  if (update.restarted) {
    restart();
    stillGrowing = true;
  }
  sizeSeen_ = size;

  file.seek(offset_);
  update.rounds.reserve(std::min((size - offset_) / 64, ReservedRounds));  // about one round in 64 bytes
  QByteArray carried;  // the start of a line whose end is not read yet
  while (offset_ + carried.size() < size) {
    const QByteArray chunk = file.read(ChunkBytes);
    if (chunk.isEmpty()) break;
    QByteArrayView rest(chunk);
    if (skipping_) {
      const qsizetype end = rest.indexOf('\n');
      if (end < 0) {
        offset_ += rest.size();
        continue;
      }
      offset_ += end + 1;
      rest = rest.sliced(end + 1);
      skipping_ = false;
    }
    carried += rest;
    const qsizetype lastEnd = carried.lastIndexOf('\n');
    if (lastEnd >= 0) {
      readLines(QByteArrayView(carried).first(lastEnd), update);
      offset_ += lastEnd + 1;
      carried.remove(0, lastEnd + 1);
    }
    if (carried.size() > longestLine_) {
      // No round is this long: the rest of the line is passed over as it
      // is read, wherever its end turns out to be.
      ++unreadable_;
      ++longLines_;
      offset_ += carried.size();
      carried.clear();
      skipping_ = true;
    }
  }
  if (!carried.isEmpty() && (lastLine == LastLine::Take || !stillGrowing)) {
    readLines(carried, update);
    offset_ += carried.size();
    carried.clear();
  }
  // A long line is passed over up to its end however slowly it is written:
  // what follows a pause is still that line.
  if (lastLine == LastLine::Take) skipping_ = false;
  const qint64 kept = qMin(offset_, CheckBytes);
  if (kept > 0 && file.seek(offset_ - kept)) {
    before_ = file.read(kept);
  } else {
    before_.clear();
  }
  return update;
}

}  // namespace zembrolle
