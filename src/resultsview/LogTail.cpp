// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LogTail.h"

#include "results/CsvLogFormat.h"

namespace zembrolle {

LogTail::Update LogTail::poll(LastLine lastLine) {
  Update update;
  const auto round = [&update](QByteArrayView bytes) {
    ReadLine line = readCsvLogLine(bytes);
    if (line.kind == LineKind::Round) update.rounds.append(std::move(line.round));
    return line.kind != LineKind::Unreadable;
  };
  if (follower_.poll(round, lastLine).restarted) {
    // What replaces the rounds read before comes at once.
    update.restarted = true;
    if (follower_.readable()) follower_.poll(round, lastLine);
  }
  return update;
}

}  // namespace zembrolle
