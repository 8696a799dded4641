// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which rows of each round of the detailed log were read already. A round
// reaches the log twice when a computer could not read back whether its
// delivery arrived (a log the pupils may only write) and sent it again, and
// in two parts when an earlier version sent a backlog cut mid-round: either
// way a round counts once, each of its characters once.

#include <QString>

#include <array>
#include <unordered_map>

#include "results/DetailLogFormat.h"

namespace zembrolle {

class RoundRows {
 public:
  enum class Seen {
    FirstOfItem,  // the first row read of its item
    New,          // a row not read before, of an item already met
    Again,        // this character of this item of this round was read before
  };
  // Marks the row read. A row without a round identifier (written before
  // rounds had one) or outside a round's bounds is told apart by nothing
  // but its place: it is never "again", and starts an item when its item
  // differs from the row before.
  Seen see(const DetailRow& row);
  void clear();

 private:
  struct Marks {
    quint64 items = 0;               // bit p - 1: item p met
    std::array<quint64, 2> rows{};   // bit (p - 1) * 3 + c - 1: character c of item p read
  };
  std::unordered_map<QString, Marks> rounds_;
  // The round of the row before, most often the next one's too.
  QString lastRound_;
  Marks* last_ = nullptr;
  int lastItem_ = 0;  // for rows told apart by their place
};

}  // namespace zembrolle
