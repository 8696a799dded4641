// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/DeliveryJournal.h"

#include <sstream>

namespace zembrolle {
namespace {

constexpr char JournalMagic[] = "zembrolle consegna 1";

}  // namespace

std::string deliveryJournalBytes(const DeliveryJournal& journal) {
  std::ostringstream out;
  out << JournalMagic << '\n'
      << (journal.delivered ? "consegnato" : "invio") << '\n'
      << journal.offset << '\n'
      << journal.leading << '\n'
      << journal.target.size() << '\n' << journal.target << '\n'
      << journal.record.size() << '\n' << journal.record << '\n';
  return out.str();
}

std::optional<DeliveryJournal> parseDeliveryJournal(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  std::string magic, phase;
  DeliveryJournal journal;
  std::size_t targetSize = 0, recordSize = 0;
  if (!std::getline(in, magic) || magic != JournalMagic) return std::nullopt;
  if (!std::getline(in, phase) || (phase != "consegnato" && phase != "invio")) return std::nullopt;
  journal.delivered = phase == "consegnato";
  const auto field = [&](std::string& text, std::size_t size) {
    text.resize(size);
    return static_cast<bool>(in.read(text.data(), static_cast<std::streamsize>(size))) &&
           in.get() == '\n';
  };
  // Plain digits only: a sign would turn a damaged count into a huge one.
  const auto number = [&](auto& value) {
    const int first = in.peek();
    return first >= '0' && first <= '9' && static_cast<bool>(in >> value) && in.get() == '\n';
  };
  if (!number(journal.offset)) return std::nullopt;
  // A journal is written with the record at the head of the kept log: a
  // count below one would take off a record that was never sent.
  if (!number(journal.leading) || journal.leading < 1) return std::nullopt;
  if (!number(targetSize) || targetSize > bytes.size() || !field(journal.target, targetSize)) {
    return std::nullopt;
  }
  if (!number(recordSize) || recordSize > bytes.size() || !field(journal.record, recordSize) ||
      journal.record.empty()) {
    return std::nullopt;
  }
  return journal;
}

}  // namespace zembrolle
