// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/DetailTail.h"

#include <QFile>
#include <QFileInfo>

namespace zembrolle {
namespace {

constexpr qint64 ChunkBytes = 1 << 20;
// Enough to hold a whole row, its round's identifier included: a copy of
// another log seldom shares both its first and its last row with this one.
constexpr qint64 CheckBytes = 512;

}  // namespace

DetailTail::DetailTail(QString path) : path_(std::move(path)) {}

void DetailTail::rewind() {
  offset_ = 0;
  before_.clear();
  head_.clear();
  skipping_ = false;
  unreadable_ = 0;
}

void DetailTail::readLine(QByteArrayView line, const RowSink& sink, Update& update) {
  const DetailLine read = reader_.read(line);
  if (read.kind == DetailLineKind::Row) {
    ++update.rows;
    if (sink) sink(read.row);
  } else if (read.kind == DetailLineKind::Unreadable) {
    ++unreadable_;
  }
}

DetailTail::Update DetailTail::poll(const RowSink& sink, LastLine lastLine, const Progress& progress) {
  Update update;
  QFile file(path_);
  // A pipe or a device under the log's name would hold the read for ever.
  readable_ = QFileInfo(path_).isFile() && file.open(QIODevice::ReadOnly);
  if (!readable_) {
    update.restarted = offset_ > 0 || sizeSeen_ > 0;
    rewind();
    sizeSeen_ = -1;
    return update;
  }
  const qint64 size = file.size();
  const bool stillGrowing = size != sizeSeen_;
  if (size < offset_) {
    update.restarted = true;
  } else if (offset_ > 0) {
    if (file.read(head_.size()) != head_) update.restarted = true;
    file.seek(offset_ - before_.size());
    if (file.read(before_.size()) != before_) update.restarted = true;
  }
  if (update.restarted) {
    rewind();
    sizeSeen_ = -1;
    return update;
  }
  sizeSeen_ = size;

  file.seek(offset_);
  qint64 at = offset_;  // the file position of chunk's first byte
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
      } else if (line.size() + piece.size() > MaxLineBytes) {
        // Dropped as it comes; only where it ends is looked for.
        skipping_ = true;
        line.clear();
        offset_ = at + stop;
      } else if (end >= 0) {
        if (line.isEmpty()) {
          readLine(piece, sink, update);
        } else {
          line += piece;
          readLine(line, sink, update);
          line.clear();
        }
      } else {
        line += piece;
      }
      if (end < 0) break;
      if (skipping_) {
        skipping_ = false;
        ++unreadable_;
      }
      offset_ = at + end + 1;
      start = end + 1;
    }
    at += bytes.size();
    if (progress && !progress(offset_, size)) stopped = true;
  }
  if (!stopped && at == size && (lastLine == LastLine::Take || !stillGrowing)) {
    if (!line.isEmpty()) {
      readLine(line, sink, update);
      offset_ += line.size();
    } else if (skipping_) {
      skipping_ = false;
      ++unreadable_;
      offset_ = size;
    }
  }
  const qint64 kept = qMin(offset_, CheckBytes);
  if (kept > 0 && file.seek(offset_ - kept)) {
    before_ = file.read(kept);
  } else {
    before_.clear();
  }
  head_ = kept > 0 && file.seek(0) ? file.read(kept) : QByteArray();
  return update;
}

}  // namespace zembrolle
