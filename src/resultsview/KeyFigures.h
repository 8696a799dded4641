// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a pupil, or a group of pupils, does at each key: the figures the
// teacher's keyboard, the hardest keys and the key export show. Plain
// values, summed from the detailed log's rows.

#include <QChar>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace zembrolle {

// The figures of one character.
struct KeyFigures {
  // Times it became the next one to type in an item that was completed or
  // landed (items cut short by Escape do not count).
  int expected = 0;
  int right = 0;   // of those, typed
  int missed = 0;  // not typed before the item ended: expected = right + missed
  int errors = 0;  // wrong keys typed while it was the next one
  qint64 millisSum = 0;  // to its correct key, over the right ones
  // The wrong keys typed instead, as typed, with how often.
  QMap<QChar, int> typedInstead;

  // (errors + missed) / expected; 0 when it was never expected.
  double errorRate() const {
    return expected == 0 ? 0.0 : static_cast<double>(errors + missed) / expected;
  }
  // Mean milliseconds to the correct key, rounded; none when never typed.
  std::optional<int> meanMillis() const {
    if (right == 0) return std::nullopt;
    return static_cast<int>(std::llround(static_cast<double>(millisSum) / right));
  }
  // The key typed instead most often (the first in key order on a tie);
  // none when no wrong key was typed.
  std::optional<QChar> mostTypedInstead() const {
    std::optional<QChar> best;
    int count = 0;
    for (auto it = typedInstead.cbegin(); it != typedInstead.cend(); ++it)
      if (it.value() > count) best = it.key(), count = it.value();
    return best;
  }
  void add(const KeyFigures& other) {
    expected += other.expected;
    right += other.right;
    missed += other.missed;
    errors += other.errors;
    millisSum += other.millisSum;
    for (auto it = other.typedInstead.cbegin(); it != other.typedInstead.cend(); ++it)
      typedInstead[it.key()] += it.value();
  }
  bool operator==(const KeyFigures&) const = default;
};

// The row a character is counted in: letters in capitals, so "è" and "È"
// are one key; every other character as shown.
inline QChar keyOf(QChar shown) { return shown.toUpper(); }

// Figures by key, in key order.
using KeyTable = std::map<QChar, KeyFigures>;

// One round as the detailed log tells it, for the trends.
struct RoundKeys {
  QString roundId;
  QDateTime start;
  QDateTime end;
  QString exercise;
  int level = 0;          // the N of "Liv.N"; 0 when the exercise names none
  bool abandoned = false; // Escape ended it before its 40th item, as the class table counts it
  int items = 0;          // items shown
  int itemsLanded = 0;    // items that reached the floor: the pupil let them fall
  // Characters that became the next one in completed or landed items, and
  // of those the ones whose first key was the right one.
  int characters = 0;
  int rightFirstKey = 0;
  int typed = 0;           // characters typed
  qint64 millisSum = 0;    // to their correct keys

  // Characters right at the first key, over those expected; 0 when none.
  double accuracy() const {
    return characters == 0 ? 0.0 : static_cast<double>(rightFirstKey) / characters;
  }
  // Mean milliseconds per typed character; none when none was typed.
  std::optional<double> meanMillis() const {
    if (typed == 0) return std::nullopt;
    return static_cast<double>(millisSum) / typed;
  }
  bool operator==(const RoundKeys&) const = default;
};

// Everything the detailed log says about one pupil.
struct PupilKeys {
  QString key;   // the pupil as names are told apart (merges applied)
  QString name;  // as shown: the spelling of the latest round
  KeyTable keys;
  std::vector<RoundKeys> rounds;  // in the order they ended
  bool operator==(const PupilKeys&) const = default;
};

}  // namespace zembrolle
