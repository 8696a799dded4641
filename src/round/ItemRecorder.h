// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The round's notebook: it writes down what became of every item and
// character as the round tells it, for the record the round hands over.

#include <QChar>
#include <QString>

#include "typing/ItemRecord.h"

namespace zembrolle {

// Collects the record while the round runs. The round tells it what
// happens; it never reads a clock either.
class ItemRecorder {
 public:
  void roundActivated(double now);
  void itemStarted(int position, const QString& item, double now);
  // A key while character `position` (1-based) of the current item was the
  // next one: right or wrong (matching is the round's business).
  void correctKey(int position, double now);
  void wrongKey(int position, QChar typed);
  void itemLanded();
  void itemCompleted();
  // Escape: the round ends at the next item boundary.
  void abandoned();
  // The current item's turn is over (the next one starts, or the round ends).
  void itemEnded();

  const RoundItems& record() const { return record_; }

 private:
  ItemRecord* current();
  RoundItems record_;
  bool open_ = false;  // the last item's turn has not ended yet
  bool landed_ = false;
  bool completed_ = false;
  bool abandonedWhileFalling_ = false;
  double nextSince_ = 0;  // when the current next character became next
};

}  // namespace zembrolle
