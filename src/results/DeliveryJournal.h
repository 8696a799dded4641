// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The journal of one delivery of a kept record (see KeptRounds.h): written
// beside the kept log before the record is sent, read back by the next
// program that finds it, maybe after the computer was switched off while it
// was being written. Plain C++, like the delivery.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zembrolle {

struct DeliveryJournal {
  bool delivered = false;    // phase "consegnato"; else "invio": maybe sent
  std::uint64_t offset = 0;  // the target's size just before the append
  int leading = 0;           // copies of the records in a row at the head of the kept log, at least 1
  std::string target;        // the target's path, UTF-8
  std::string record;        // the records' lines, line ends included; never empty

  bool operator==(const DeliveryJournal&) const = default;
};

std::string deliveryJournalBytes(const DeliveryJournal& journal);

// Nothing when the bytes are not a whole journal (one cut short, or any
// other file under its name).
std::optional<DeliveryJournal> parseDeliveryJournal(std::string_view bytes);

}  // namespace zembrolle
