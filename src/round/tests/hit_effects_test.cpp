// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the surface adds to the round's drawing: the typed characters of the
// falling item in their own colour at once, the item red and shaken for
// less than 200 ms after a wrong key, and nothing once it is over.
#include "round_fixture.h"

#include "round/widgets/HitEffects.h"

using namespace zembrolle;
using namespace zembrolle::testing;

TEST_F(RoundTest, TypedCharactersAndAWrongKeyShowOverTheFallingItem) {
  state.Livello = 5;
  startWithItems({"BEA"});
  HitEffects effects;
  EXPECT_TRUE(effects.overlay(round, 0).empty());
  press(u'b');
  round.advance(now);
  std::vector<TextDraw> shown = effects.overlay(round, 0);
  ASSERT_EQ(shown.size(), 1u);
  const TextDraw* item = nullptr;
  for (const TextDraw& d : round.drawing())
    if (d.text == "BEA") item = &d;
  ASSERT_TRUE(item);
  EXPECT_EQ(shown[0].text, "B");
  EXPECT_EQ(shown[0].x, item->x);
  EXPECT_EQ(shown[0].y, item->y);
  EXPECT_NE(shown[0].colour, item->colour);
  press(u'x');
  effects.wrongKey(1000);
  shown = effects.overlay(round, 1040);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "BEA");
  EXPECT_EQ(shown[0].colour, qRgb(255, 50, 40));
  EXPECT_NE(shown[0].x, item->x);  // shaken
  EXPECT_EQ(shown[1].x, shown[0].x);  // the typed letter goes with it
  EXPECT_LT(HitEffects::FlashMillis, 200);
  EXPECT_EQ(effects.overlay(round, 1000 + HitEffects::FlashMillis).size(), 1u);
  press(u'e');
  press(u'a');  // completed: nothing more is drawn over it
  EXPECT_TRUE(effects.overlay(round, 2000).empty());
}
