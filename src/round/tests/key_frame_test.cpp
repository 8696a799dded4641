// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A key that completes the falling item shows its effect in a frame drawn
// at once: the next item falls before the next refresh's frame is due.
#include <gtest/gtest.h>

#include <QTest>

#include "round/widgets/GameSurface.h"
#include "testsupport/GameWindowRig.h"

using namespace zembrolle;

TEST(KeyFrame, ACompletedItemMakesWayBeforeTheNextRefresh) {
  test::GameWindowRig rig;
  GameWindow& window = rig.window;
  rig.load();
  window.startRound();
  ASSERT_TRUE(rig.time->advanceUntil([&] { return window.round().falling(); }, 3));
  for (int item = 1; item <= 3; ++item) {
    ASSERT_EQ(window.round().variables().Indice, item);
    const QString letter = window.round().variables().Elementi[static_cast<std::size_t>(item)];
    QTest::keyClick(window.surface(), letter.at(0).toLower().toLatin1());
    // Only what is due at once runs here; a frame one refresh later would not.
    rig.time->runDue();
    EXPECT_EQ(window.round().variables().Indice, item + 1) << "item " << letter.toStdString() << " still shown";
    ASSERT_FALSE(window.round().drawing().empty());
    EXPECT_EQ(window.round().drawing().front().y, 0.0) << "the next item starts at the top";
  }
}
