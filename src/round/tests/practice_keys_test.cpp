// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys to practise are the most missed characters of the round, at
// most three, none after a clean round.
#include <gtest/gtest.h>

#include "round/PracticeKeys.h"

using namespace zembrolle;

namespace {
using State = CharRecord::State;
using Outcome = ItemRecord::Outcome;

// Builds a one-character record in the given state with the wrong keys typed for it; every other
// field is held fixed, so the rows differ only in state and wrong keys.
CharRecord ch(QChar c, State s, QString wrong = {}) { return {c, 1, s, std::nullopt, std::move(wrong)}; }
// Builds an item with the given outcome and characters; its other fields are the same for every
// item.
ItemRecord item(Outcome o, std::vector<CharRecord> chars) { return {1, 0, {}, o, std::move(chars)}; }
}  // namespace

// Worked ranking: in the tie row, è and È fold into one key with two misses, so it leads. 7, 0 and
// l have one miss each, and only the first two in round order fit under the cap of three, giving
// "è70". A landed £ ranks ahead of a Q with one wrong key.
TEST(PracticeKeysTest, MostMissedCharactersFirstAtMostThree) {
  const struct {
    const char* what;
    std::vector<ItemRecord> items;
    QString expected;
  } rows[] = {
      {"clean round", {item(Outcome::Colpito, {ch(u'A', State::Typed), ch(u'B', State::Typed)})}, ""},
      {"nothing typed, abandoned", {item(Outcome::Interrotto, {ch(u'A', State::Untyped)})}, ""},
      {"one wrong key", {item(Outcome::Colpito, {ch(u'A', State::Typed), ch(u'B', State::Typed, "x")})}, "B"},
      {"a landing outweighs one wrong key",
       {item(Outcome::Colpito, {ch(u'Q', State::Typed, "a")}), item(Outcome::Atterrato, {ch(u'£', State::Untyped)})},
       "£Q"},
      {"capitals and small letters are one key; ties keep the round's order",
       {item(Outcome::Colpito, {ch(u'è', State::Typed, "e")}), item(Outcome::Colpito, {ch(u'È', State::Typed, "é")}),
        item(Outcome::Colpito, {ch(u'7', State::Typed, "8")}), item(Outcome::Colpito, {ch(u'0', State::Typed, "o")}),
        item(Outcome::Colpito, {ch(u'l', State::Typed, "1")})},
       "è70"},
      {"characters never reached count nothing",
       {item(Outcome::Atterrato, {ch(u'A', State::Untyped), ch(u'B', State::NotReached)})}, "A"},
  };
  // Each row starts from a fresh record with only its items set.
  for (const auto& row : rows) {
    RoundItems record;
    record.items = row.items;
    const std::vector<QChar> keys = practiceKeys(record);
    // Joining the keys into a string checks their order as well as which keys came back; no keys
    // compare equal to "".
    EXPECT_EQ(QString(keys.data(), static_cast<qsizetype>(keys.size())), row.expected) << row.what;
  }
}
