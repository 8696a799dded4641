// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Items fall under the free-fall law from the top, land on the floor and explode.
#include "round_fixture.h"

#include "shared/Palette.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

// The drawn text at column `x` of the current frame (the item's first column).
const TextDraw* drawAt(const std::vector<TextDraw>& drawing, double x) {
  for (const TextDraw& d : drawing)
    if (std::abs(d.x - x) < 1e-9) return &d;
  return nullptr;
}

}  // namespace

TEST_F(RoundTest, FallDistanceFollowsTheFreeFallLaw) {
  startWithItems({"ABC"});
  const double start = now;  // the first frame was drawn at the start of the fall
  const double x = (surface::columnX(1, 43, round.fontSize()) + surface::itemShift(1, 43, round.fontSize(), 3));
  const struct { double t, y; } rows[] = {{1.0, 4.41}, {2.0, 17.66}};
  for (const auto& row : rows) {
    now = start + row.t;
    advance(now);
    const TextDraw* d = drawAt(round.drawing(), x);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->y, row.y, 0.005);
    EXPECT_EQ(d->text, "ABC");
    EXPECT_EQ(d->colour, palette::colour(palette::White));
  }
}

TEST_F(RoundTest, ItemStartsAtTheTopAndLandsWhenItReachesTheFloor) {
  startWithItems({"XYZ"});
  const double fallStart = now;
  const TextDraw* first = drawAt(round.drawing(), (surface::columnX(1, 43, round.fontSize()) + surface::itemShift(1, 43, round.fontSize(), 3)));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y, 0.0);
  const double floorY = surface::floorFor(round.fontSize());
  while (window.count(Player::MciEsplosione, PlayerCommand::Play) == 0) {
    for (const TextDraw& d : round.drawing()) EXPECT_LT(d.y, floorY);
    runUntil(now + Frame);
  }
  const double landedAfter = now - fallStart;
  EXPECT_GE(9.81 * 0.45 * landedAfter * landedAfter, floorY);
  EXPECT_LT(9.81 * 0.45 * (landedAfter - Frame) * (landedAfter - Frame), floorY);
  EXPECT_EQ(vars().Cadendo, 0);
  // The explosion's first drawing: the whole item on the floor at its column, white.
  ASSERT_FALSE(round.drawing().empty());
  const TextDraw& blast = round.drawing().back();
  EXPECT_EQ(blast.text, "XYZ");
  EXPECT_DOUBLE_EQ(blast.y, floorY);
  EXPECT_DOUBLE_EQ(blast.x, (surface::columnX(1, 43, round.fontSize()) + surface::itemShift(1, 43, round.fontSize(), 3)));
  EXPECT_EQ(blast.colour, palette::colour(palette::White));
}

TEST_F(RoundTest, ExplosionFlashesThroughThePaletteTwiceThenPauses) {
  startWithItems({"A"});
  while (window.count(Player::MciEsplosione, PlayerCommand::Play) == 0) runUntil(now + Frame);
  const double start = now;
  std::vector<QRgb> colours{round.drawing().back().colour};
  // Step the clock exactly to each deadline, as a continuous check would see it.
  while (auto deadline = round.nextDeadline()) {
    now = *deadline;
    const auto drawn = round.drawing().size();
    advance(now);
    if (round.drawing().size() > drawn) colours.push_back(round.drawing().back().colour);
    if (window.count(Player::MciEsplosione, PlayerCommand::Stop) > 0) break;
  }
  ASSERT_EQ(colours.size(), 32u);
  for (int k = 0; k < 32; ++k) EXPECT_EQ(colours[k], palette::colour(15 - k % 16)) << k;
  EXPECT_NEAR(now - start, 32 * Round::ExplosionStep + Round::ExplosionTail, 1e-9);
  EXPECT_DOUBLE_EQ(window.passoAtItemStart.back(), 0.45 / 2);
}

TEST_F(RoundTest, SpeedHalvingStopsAtItsFloor) {
  state.Velocita = 0.5;  // Passo 0.05
  startWithItems({});
  while (window.count(Player::MciEsplosione, PlayerCommand::Stop) == 0) runUntil(now + Frame);
  EXPECT_DOUBLE_EQ(vars().Passo, Round::MinimumPasso);
}

TEST_F(RoundTest, FallingTuneRestartsForEveryItemAndStopsOnLanding) {
  startWithItems({});
  const std::vector<std::pair<Player, PlayerCommand>> start{
      {Player::MciDiscesa, PlayerCommand::Prev}, {Player::MciDiscesa, PlayerCommand::Play}};
  EXPECT_TRUE(std::equal(start.begin(), start.end(), window.commands.end() - 2));
  while (window.count(Player::MciEsplosione, PlayerCommand::Play) == 0) runUntil(now + Frame);
  const std::vector<std::pair<Player, PlayerCommand>> landing{
      {Player::MciDiscesa, PlayerCommand::Stop},
      {Player::MciEsplosione, PlayerCommand::Prev},
      {Player::MciEsplosione, PlayerCommand::Play}};
  EXPECT_TRUE(std::equal(landing.begin(), landing.end(), window.commands.end() - 3));
}

TEST_F(RoundTest, StatusItemNumberFollowsTheFallingItem) {
  startWithItems({});
  EXPECT_EQ(state.NumElemento, 1);
  type(vars().Elementi[1]);
  runUntil(now + Frame);
  EXPECT_EQ(state.NumElemento, 2);
}

TEST_F(RoundTest, FallingPositionAheadMatchesTheFrameDrawnThenAndEndsAtTheLanding) {
  startWithItems({"ABC", "DEF"});
  const double x = (surface::columnX(1, 43, round.fontSize()) + surface::itemShift(1, 43, round.fontSize(), 3));
  // Asked ahead, the position is the one the frame drawn at that time shows,
  // also after a key has sped the item up.
  for (const double ahead : {0.25, 0.5}) {
    const std::optional<double> y = round.fallingY(now + ahead);
    ASSERT_TRUE(y.has_value());
    now += ahead;
    advance(now);
    const TextDraw* d = drawAt(round.drawing(), x);
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->y, *y);
    type("A");
  }
  // No position from the moment the item would reach the floor: a frame
  // drawn a moment before still shows it falling, one drawn then lands it.
  double landing = now;
  while (round.fallingY(landing)) landing += 0.001;
  now = landing - 0.001;
  advance(now);
  EXPECT_EQ(window.count(Player::MciEsplosione, PlayerCommand::Play), 0);
  now = landing;
  advance(now);
  EXPECT_EQ(window.count(Player::MciEsplosione, PlayerCommand::Play), 1);
  EXPECT_FALSE(round.fallingY(now).has_value());  // exploding: nothing falls
}

// The first and the last items of a round lie wholly on the surface, with
// room for their outline, whatever their length; the items between keep
// the place of their column, and the explosion happens where the item was.
TEST_F(RoundTest, EveryItemFallsWhollyInsideTheSurface) {
  for (const QString& item : {QString("T5B"), QString("Qu"), QString("W")}) {
    for (const int number : {1, 2, 20, 39, 40}) {
      SCOPED_TRACE(::testing::Message() << item.toStdString() << " item " << number);
      std::vector<QString> items(static_cast<std::size_t>(number), item);
      startWithItems(items);
      // Pass the items before it by typing them.
      while (round.variables().Indice < number) {
        type(item);
        runUntil(now + 2 * Frame);
      }
      runUntil(now + Frame);
      const double w = round.fontSize() / 10.0;
      const TextDraw* own = nullptr;
      for (const TextDraw& d : round.drawing())
        if (d.text == item) own = &d;
      ASSERT_NE(own, nullptr);
      EXPECT_GE(own->x, surface::ItemMargin - 1e-9);
      EXPECT_LE(own->x + static_cast<double>(item.size()) * w, surface::ScaleWidth - surface::ItemMargin + 1e-9);
      const int length = 40 + static_cast<int>(item.size());
      if (number > 2 && number < 39) {
        EXPECT_DOUBLE_EQ(own->x, surface::columnX(number, length, round.fontSize()));
      }
      // Landing: the explosion is drawn where the item fell.
      const double x = own->x;
      for (int i = 0; i < 60 * 30 && round.falling(); ++i) runUntil(now + Frame);
      ASSERT_FALSE(round.drawing().empty());
      EXPECT_EQ(round.drawing().back().text, item);
      EXPECT_DOUBLE_EQ(round.drawing().back().x, x);
      press(QChar(27));
      runToEnd();
    }
  }
}
