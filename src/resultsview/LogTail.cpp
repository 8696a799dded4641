// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LogTail.h"

#include <QFile>
#include <QFileInfo>

#include "results/CsvLogFormat.h"

namespace zembrolle {
namespace {

// Read in pieces, so a year's log never sits in memory twice.
constexpr qint64 ChunkBytes = 1 << 20;
constexpr qint64 CheckBytes = 64;

}  // namespace

LogTail::LogTail(QString path) : path_(std::move(path)) {}

void LogTail::restart() {
  offset_ = 0;
  before_.clear();
  unreadable_ = 0;
}

void LogTail::readLines(QByteArrayView bytes, Update& update) {
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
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
  QFile file(path_);
  // A pipe or a device under the log's name would hold the read for ever.
  readable_ = QFileInfo(path_).isFile() && file.open(QIODevice::ReadOnly);
  if (!readable_) {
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
  update.rounds.reserve((size - offset_) / 64);  // about one round in 64 bytes
  QByteArray carried;
  while (offset_ + carried.size() < size) {
    const QByteArray chunk = file.read(ChunkBytes);
    if (chunk.isEmpty()) break;
    carried += chunk;
    const qsizetype lastEnd = carried.lastIndexOf('\n');
    if (lastEnd < 0) continue;
    readLines(QByteArrayView(carried).first(lastEnd), update);
    offset_ += lastEnd + 1;
    carried.remove(0, lastEnd + 1);
  }
  if (!carried.isEmpty() && (lastLine == LastLine::Take || !stillGrowing)) {
    readLines(carried, update);
    offset_ += carried.size();
    carried.clear();
  }
  const qint64 kept = qMin(offset_, CheckBytes);
  if (kept > 0 && file.seek(offset_ - kept)) {
    before_ = file.read(kept);
  } else {
    before_.clear();
  }
  return update;
}

}  // namespace zembrolle
