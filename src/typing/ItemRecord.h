// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What became of every item of a round and of each of its characters: the
// raw material for the detailed results log and for the advice shown at the
// round's end. Plain values, in the round's own model time (seconds of the
// clock the round is given); whoever knows the round's start on the wall
// clock turns them into dates.

#include <QChar>
#include <QDateTime>
#include <QString>

#include <cmath>
#include <optional>
#include <vector>

namespace zembrolle {

struct CharRecord {
  enum class State {
    Typed,       // its correct key came
    Untyped,     // it was the next one to type when the item ended
    NotReached,  // the item ended before it was the next one
  };
  QChar character;  // as shown in the item
  int position = 0;  // 1-based, in the item
  State state = State::NotReached;
  // From the moment it became the next one to type (the item's first frame
  // for the first character, the previous correct key for the others) to
  // its correct key, in whole milliseconds; none if never typed.
  std::optional<int> millis;
  QString wrongKeys;  // keys typed while it was the next one, in order
  bool operator==(const CharRecord&) const = default;
};

struct ItemRecord {
  enum class Outcome {
    Colpito,    // typed to its end (also during its explosion)
    Atterrato,  // reached the floor and was not completed
    Interrotto, // the round was abandoned while it fell
  };
  int position = 0;        // 1 to 40
  double fallStart = 0;    // model time of its first frame
  QString item;
  Outcome outcome = Outcome::Atterrato;
  std::vector<CharRecord> characters;
  bool operator==(const ItemRecord&) const = default;
};

// The record of one round, complete once the round has finished.
struct RoundItems {
  double activatedAt = 0;  // model time the round's window was shown
  bool abandoned = false;  // Escape ended it
  std::vector<ItemRecord> items;
  bool operator==(const RoundItems&) const = default;
};

// "colpito", "atterrato", "interrotto"
QString outcomeText(ItemRecord::Outcome outcome);

// The wall-clock time of model time `t` of a round shown at model time
// `activatedAt`, which was `activatedWall` on the wall clock. The model's
// clock is monotonic: a change of the wall clock during the round does not
// bend the items' times.
inline QDateTime wallTimeOf(double t, double activatedAt, const QDateTime& activatedWall) {
  return activatedWall.addMSecs(static_cast<qint64>(std::llround((t - activatedAt) * 1000.0)));
}

}  // namespace zembrolle
