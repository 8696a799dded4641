// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever file lies under a delivery journal's name, reading it never
// fails in any other way than "no journal", and what it reads is written
// back as the same journal; any journal written is read back unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "results/DeliveryJournal.h"
#include "FuzzCheck.h"

using namespace zembrolle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (const auto journal = parseDeliveryJournal(bytes)) {
    check(journal->leading >= 1 && !journal->record.empty());
    check(parseDeliveryJournal(deliveryJournalBytes(*journal)) == journal);
  }

  FuzzedDataProvider in(data, size);
  DeliveryJournal written;
  written.delivered = in.ConsumeBool();
  written.offset = in.ConsumeIntegral<std::uint64_t>();
  written.leading = in.ConsumeIntegralInRange<int>(1, 1 << 30);
  written.target = in.ConsumeRandomLengthString(300);
  written.record = in.ConsumeRemainingBytesAsString();
  if (written.record.empty()) written.record = "\r\n";
  check(parseDeliveryJournal(deliveryJournalBytes(written)) == written);
  return 0;
}
