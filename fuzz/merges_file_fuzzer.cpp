// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever bytes the teacher's merges file holds, reading it ends, skips
// and counts what is no merge, leaves no name on a loop, and the merges
// written again read back as the same merges with nothing skipped.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "resultsview/PupilNames.h"
#include "FuzzCheck.h"

using namespace zembrolle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  const MergesRead read = readMergesBytes(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  check(read.badLines >= 0);
  for (const PupilMerges::Merge& merge : read.merges.merges()) {
    // Every name leads to a pupil merged with nothing further.
    const QString pupil = read.merges.pupilOf(pupilKey(merge.name));
    check(read.merges.pupilOf(pupil) == pupil && pupil != pupilKey(merge.name));
  }
  const QByteArray again = mergesFileBytes(read.merges);
  const MergesRead reread = readMergesBytes(again);
  check(reread.badLines == 0 && reread.merges == read.merges);
  return 0;
}
