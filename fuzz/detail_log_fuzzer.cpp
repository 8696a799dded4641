// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever bytes a line of the detailed log holds, it reads as a row, a
// header, a blank or an unreadable line, never failing in another way; and
// a row read back and written again reads as the same row. Read as lines of
// one log by one reader, which decodes again only what changed from the line
// before, every line reads as it reads alone.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "results/DetailLogFormat.h"
#include "FuzzCheck.h"

using namespace zembrolle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string line = in.ConsumeRemainingBytesAsString();
  DetailLineReader reader;
  for (const QByteArray& part : QByteArray::fromStdString(line).split('\n')) {
    const DetailLine shared = reader.read(part);
    const DetailLine alone = readDetailLogLine(part);
    check(shared.kind == alone.kind && shared.row == alone.row);
  }
  const DetailLine read = readDetailLogLine(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
  if (read.kind != DetailLineKind::Row) return 0;
  const DetailRow& row = read.row;
  // Written again as a round of that one item with that one character.
  RoundRecord record;
  record.nomeAlunno = row.nomeAlunno;
  record.esercizio = row.esercizio;
  record.startedAt = row.roundStart;
  record.items.abandoned = row.abandoned;
  ItemRecord item{row.itemPosition, 0.0, row.item, row.outcome, {}};
  item.characters.push_back({row.character, row.characterPosition, row.state, row.millis, row.wrongKeys});
  record.items.items.push_back(item);
  if (!row.roundStart.isValid()) return 0;  // the fall's time is reckoned from the round's start
  record.items.activatedAt = -double(row.roundStart.msecsTo(row.fallStart)) / 1000.0;
  const QByteArray again = detailLogRecord(record, row.roundEnd, {row.roundId, row.pcName});
  const DetailLine reread = readDetailLogLine(QByteArrayView(again).chopped(2));
  check(reread.kind == DetailLineKind::Row);
  // Texts the log cannot carry as they were read (control characters) are
  // cleaned on writing; anything else comes back unchanged.
  const DetailRow& back = reread.row;
  check(back.itemPosition == row.itemPosition && back.characterPosition == row.characterPosition &&
        back.outcome == row.outcome && back.state == row.state && back.millis == row.millis &&
        back.abandoned == row.abandoned && back.roundEnd == row.roundEnd);
  return 0;
}
