// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/DetailTail.h"

namespace zembrolle {

// `update.rows` counts every row, even when `sink` is empty. The line callback returns false only
// for an unreadable line, and what happens next is left to the follower.
DetailTail::Update DetailTail::poll(const RowSink& sink, LastLine lastLine, const Progress& progress) {
  Update update;
  const auto row = [&](QByteArrayView line) {
    const DetailLine read = reader_.read(line);
    if (read.kind == DetailLineKind::Row) {
      ++update.rows;
      if (sink) sink(read.row);
    }
    return read.kind != DetailLineKind::Unreadable;
  };
  update.restarted = follower_.poll(row, lastLine, progress).restarted;
  return update;
}

}  // namespace zembrolle
