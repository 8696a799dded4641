// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/RoundRows.h"

namespace zembrolle {
namespace {

// A round has 40 items of up to three characters.
constexpr int MostItems = 40;
constexpr int MostCharacters = 3;

}  // namespace

// A round's marks are looked up in the map only when its identifier changes from the row before;
// rows of one round, which most often come together, reuse the cached pointer.
RoundRows::Seen RoundRows::see(const DetailRow& row) {
  const int item = row.itemPosition;
  const int character = row.characterPosition;
  // Worked out before lastItem_ and lastRound_ move on, so it compares with the row before; rows
  // out of bounds or without an identifier rely on it alone.
  const bool firstOfItemByPlace = row.roundId != lastRound_ || item != lastItem_;
  lastItem_ = item;
  if (row.roundId != lastRound_) {
    lastRound_ = row.roundId;
    // An unordered_map keeps each element's address through later inserts and rehashing, so this
    // pointer holds until clear().
    last_ = row.roundId.isEmpty() ? nullptr : &rounds_[row.roundId];
  }
  if (last_ == nullptr || item < 1 || item > MostItems || character < 1 || character > MostCharacters) {
    return firstOfItemByPlace ? Seen::FirstOfItem : Seen::New;
  }
  // Item 1, character 1 is bit 0 and item 40, character 3 is bit 119, so two words suffice: item
  // 22, character 2 gives 21 * 3 + 1 = 64, the lowest bit of the second word.
  const int bit = (item - 1) * MostCharacters + character - 1;
  quint64& rows = last_->rows[static_cast<std::size_t>(bit / 64)];
  const quint64 rowBit = quint64(1) << (bit % 64);
  if (rows & rowBit) return Seen::Again;
  rows |= rowBit;
  const quint64 itemBit = quint64(1) << (item - 1);
  if (last_->items & itemBit) return Seen::New;
  last_->items |= itemBit;
  return Seen::FirstOfItem;
}

void RoundRows::clear() {
  rounds_.clear();
  lastRound_.clear();
  last_ = nullptr;
  lastItem_ = 0;
}

}  // namespace zembrolle
