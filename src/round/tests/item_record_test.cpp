// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The round records every item that appeared and, per character, when its
// key came and which wrong keys came first; keys typed at known moments of
// the virtual clock give known rows.
#include "round_fixture.h"

#include <vector>

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

using State = CharRecord::State;
using Outcome = ItemRecord::Outcome;

// A moment of the script: the clock reaches `at` (seconds after the first
// item's start), then `key` is typed, if one is given.
struct Step {
  double at;
  QChar key = QChar();
};

struct ExpectedChar {
  State state;
  int millis;  // -1: never typed
  QString wrong = {};
};

struct ExpectedItem {
  int position;
  double fallStart;  // seconds after the first item's start
  QString item;
  Outcome outcome;
  std::vector<ExpectedChar> chars;
};

// One landing's explosion and its pause, from the frame that lands.
constexpr double Explosion = 32 * Round::ExplosionStep + Round::ExplosionTail;

struct Scenario {
  const char* name;
  std::vector<QString> items;
  std::vector<Step> steps;
  int roundErrors;
  std::vector<ExpectedItem> rows;
};

const QChar Esc(27);

const Scenario scenarios[] = {
    {"right, wrong and late keys, then Escape mid-fall",
     {"BE", "LA", "èO"},
     {{0.2, u'x'}, {0.3, u'b'}, {0.5, u'Z'}, {0.5, u'e'},  // item 1 done at 0.5
      {0.6},                                               // item 2 starts
      {1.0, u'l'},                                         // ...and lands, unfinished
      {5.0},
      {7.0, u'È'}, {7.1, u'x'}, {7.2, Esc}},
     3 + 1,  // x, Z, x and Escape
     {{1, 0.0, "BE", Outcome::Colpito, {{State::Typed, 300, "x"}, {State::Typed, 200, "Z"}}},
      {2, 0.6, "LA", Outcome::Atterrato, {{State::Typed, 400}, {State::Untyped, -1}}},
      {3, 5.0 + Explosion, "èO", Outcome::Interrotto,
       {{State::Typed, int(std::lround((7.0 - 5.0 - Explosion) * 1000))}, {State::Untyped, -1, "x"}}}}},
    {"a key completing an item during its explosion; Escape during another's",
     {"QU", "AB"},
     {{-0.2, u'a'},                        // before the first item: the round's error alone
      {0.1, u'q'}, {5.0}, {5.5, u'u'},     // landed at 5.0, completed in its explosion
      {5.6, u'k'},                         // nothing expected: belongs to no character
      {5.0 + Explosion},                   // item 2 starts
      {20.0}, {20.5, Esc}, {30.0}},        // landed, then Escape while it explodes
     3,
     {{1, 0.0, "QU", Outcome::Colpito, {{State::Typed, 100}, {State::Typed, 5400}}},
      {2, 5.0 + Explosion, "AB", Outcome::Atterrato, {{State::Untyped, -1}, {State::NotReached, -1}}}}},
    {"Escape before the first key of a three-character item",
     {"PRO"},
     {{1.0, u'r'}, {1.5, Esc}, {2.0}},
     2,
     {{1, 0.0, "PRO", Outcome::Interrotto,
       {{State::Untyped, -1, "r"}, {State::NotReached, -1}, {State::NotReached, -1}}}}},
};

}  // namespace

TEST_F(RoundTest, KeysAtKnownMomentsGiveTheExpectedItemRows) {
  for (const Scenario& sc : scenarios) {
    SCOPED_TRACE(sc.name);
    GameState fresh;
    state = fresh;
    state.Velocita = 4.5;
    state.Livello = sc.items.front().size() == 3 ? 5 : 3;
    state.Messaggio = "x";
    replacements = sc.items;
    const double start = now;
    activate(start);
    advance(start + Round::OpeningPause);
    const double t0 = start + Round::OpeningPause + Round::PreparationPause;
    for (const Step& step : sc.steps) {
      const double at = t0 + step.at;
      if (step.key.isNull()) {
        advance(at);
      } else {
        round.keyPressed(step.key, at);
        deliver();
      }
      now = at;
    }
    runToEnd();
    EXPECT_EQ(state.Errori, sc.roundErrors);
    const RoundItems& record = round.itemRecord();
    EXPECT_EQ(record.abandoned, true);
    EXPECT_DOUBLE_EQ(record.activatedAt, start);
    ASSERT_EQ(record.items.size(), sc.rows.size());
    for (std::size_t i = 0; i < sc.rows.size(); ++i) {
      const ExpectedItem& want = sc.rows[i];
      const ItemRecord& got = record.items[i];
      SCOPED_TRACE(want.item.toStdString());
      EXPECT_EQ(got.position, want.position);
      EXPECT_NEAR(got.fallStart - t0, want.fallStart, 1e-6);
      EXPECT_EQ(got.item, want.item);
      EXPECT_EQ(outcomeText(got.outcome), outcomeText(want.outcome));
      ASSERT_EQ(got.characters.size(), want.chars.size());
      for (std::size_t c = 0; c < want.chars.size(); ++c) {
        const CharRecord& gc = got.characters[c];
        EXPECT_EQ(gc.character, want.item[static_cast<qsizetype>(c)]);
        EXPECT_EQ(gc.position, static_cast<int>(c) + 1);
        EXPECT_EQ(gc.state, want.chars[c].state) << c;
        EXPECT_EQ(gc.millis.value_or(-1), want.chars[c].millis) << c;
        EXPECT_EQ(gc.wrongKeys, want.chars[c].wrong) << c;
      }
    }
  }
}

TEST(ItemRecordTest, ModelTimesBecomeWallTimesFromTheRoundsStart) {
  const QDateTime shown(QDate(2026, 3, 2), QTime(9, 59, 59, 500));
  EXPECT_EQ(wallTimeOf(1000.0, 1000.0, shown), shown);
  EXPECT_EQ(wallTimeOf(1000.8, 1000.0, shown), QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0, 300)));
  EXPECT_EQ(wallTimeOf(1000.0 + 3600.25, 1000.0, shown), QDateTime(QDate(2026, 3, 2), QTime(10, 59, 59, 750)));
}

TEST_F(RoundTest, AnUntouchedRoundRecordsFortyLandedItems) {
  activate(now);
  runToEnd();
  const RoundItems& record = round.itemRecord();
  EXPECT_FALSE(record.abandoned);
  ASSERT_EQ(record.items.size(), 40u);
  for (std::size_t i = 0; i < record.items.size(); ++i) {
    EXPECT_EQ(record.items[i].position, static_cast<int>(i) + 1);
    EXPECT_EQ(record.items[i].item, vars().Elementi[i + 1]);
    EXPECT_EQ(record.items[i].outcome, Outcome::Atterrato);
    if (i > 0) {
      EXPECT_GT(record.items[i].fallStart, record.items[i - 1].fallStart);
    }
  }
  // A new round starts a new record.
  activate(now);
  EXPECT_TRUE(round.itemRecord().items.empty());
}
