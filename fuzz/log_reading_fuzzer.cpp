// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever bytes a spreadsheet log holds (any line, NUL bytes, UTF-8 and
// Windows-1252 mixed, no line ends, lines longer than any round), the
// results view reads each line as a round, a header, a blank or an
// unreadable line, and following the file as it grows, is cut short or is
// replaced never reads a round it did not hold, never reads past the end,
// and never fails in another way. The longest line is chosen small here,
// so lines beyond it come often.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "results/CsvLogFormat.h"
#include "resultsview/LogTail.h"
#include "FuzzCheck.h"

using namespace zembrolle;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
  QFile file(path);
  return file.open(mode) && file.write(bytes) == bytes.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto folder = std::make_unique<QTemporaryDir>();
  FuzzedDataProvider in(data, size);

  // One line, as the view reads every line of a log.
  const std::string line = in.ConsumeRandomLengthString(400);
  const ReadLine read = readCsvLogLine(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
  if (read.kind != LineKind::Round) check(read.round.nomeAlunno.isEmpty());

  // A log followed while it is appended to, cut short and replaced.
  const QString path = folder->filePath("DatiZemb.csv");
  QFile::remove(path);
  LogTail tail(path, in.ConsumeIntegralInRange<qsizetype>(1, 300));
  qsizetype total = 0;
  int rounds = 0;
  while (in.remaining_bytes() > 0) {
    const auto action = in.ConsumeIntegralInRange<int>(0, 4);
    const std::string bytes = in.ConsumeRandomLengthString(200);
    const QByteArray chunk(bytes.data(), static_cast<qsizetype>(bytes.size()));
    switch (action) {
      case 0: case 1: case 2:
        writeFile(path, chunk, QIODevice::Append);
        total += chunk.size();
        break;
      case 3:  // cut short or replaced by another file
        writeFile(path, chunk, QIODevice::WriteOnly | QIODevice::Truncate);
        total = chunk.size();
        rounds = 0;
        break;
      default: {
        const LogTail::Update update = tail.poll(in.ConsumeBool() ? LogTail::LastLine::Take
                                                                  : LogTail::LastLine::Wait);
        if (update.restarted) rounds = 0;
        rounds += static_cast<int>(update.rounds.size());
        // Every round is a line of its own: never more rounds than lines could hold.
        check(rounds <= total / 2 + 1);
        const LogFollower& file = tail.follower();
        check(file.offset() >= 0 && file.offset() <= total);
        check(file.longLines() <= file.unreadableLines());
        break;
      }
    }
  }
  tail.poll(LogTail::LastLine::Take);
  return 0;
}
