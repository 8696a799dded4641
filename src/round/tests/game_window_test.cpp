// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window draws the round in the right font, forwards typed
// characters to it and fits its status panels. Its time is virtual: the
// test moves it, and nothing waits for a real clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "round/Surface.h"
#include "round/widgets/GameSurface.h"
#include "round/widgets/PanelBar.h"
#include "shared/widgets/Twips.h"
#include "testsupport/GameWindowRig.h"

using namespace zembrolle;

namespace {

class GameWindowTest : public ::testing::Test, protected test::GameWindowRig {};

}  // namespace

TEST_F(GameWindowTest, ItemsAreDrawnInAMetricCompatibleCourier) {
  // Which font stands in for Courier New is the set-up's (the start-up
  // scenario checks it); here, that it keeps Courier's advance.
  window.loadPass();
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  const QFontInfo info(font);
  EXPECT_TRUE(info.fixedPitch());
  // A character is fontSize / 10 horizontal units wide on the surface.
  font.setBold(true);
  font.setPixelSize(static_cast<int>(std::lround(twips::pointsToPixels(window.round().fontSize()))));
  const double unitPixels = surface::TwipsPerUnitX / twips::PerPixel;
  EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(u'W'), window.round().fontSize() / 10 * unitPixels, 0.5);
}

TEST_F(GameWindowTest, TypedCharactersReachTheRoundOnlyOnceItsSurfaceIsEnabled) {
  load();
  window.startRound();
  QTest::keyClicks(window.surface(), "12");  // the first round's opening ignores keys
  EXPECT_EQ(state.Errori, 0);
  ASSERT_TRUE(time->advanceUntil([&] { return window.round().falling(); }, 3));
  QTest::keyClicks(window.surface(), "12");  // digits never fall in level 1
  EXPECT_EQ(state.Errori, 2);
  QSignalSpy over(&window, &GameWindow::roundOver);
  QTest::keyClick(window.surface(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(time->advanceUntil([&] { return over.size() == 1; }, 3));
  EXPECT_EQ(over.size(), 1);
  EXPECT_EQ(endOfRounds, 1);
  EXPECT_EQ(state.Errori, 3);
}

TEST_F(GameWindowTest, ClosingTheWindowAbandonsTheRound) {
  load();
  window.startRound();
  ASSERT_TRUE(time->advanceUntil([&] { return window.round().falling(); }, 3));
  QSignalSpy over(&window, &GameWindow::roundOver);
  window.close();
  EXPECT_TRUE(window.round().variables().Abbandono);
  EXPECT_TRUE(time->advanceUntil([&] { return over.size() == 1; }, 3));
  EXPECT_EQ(over.size(), 1);
  EXPECT_EQ(endOfRounds, 1);
}

// At every window size, and after the main window was made wider, the six
// panels all show, side by side, and together span the bar.
TEST_F(GameWindowTest, AllSixStatusPanelsShowAtEveryWindowSize) {
  struct Case {
    QSize window;
    double mainOuterWidthTwips;  // the main window's, at the design size
  };
  const Case cases[] = {{{777, 524}, 790 * twips::PerPixel},
                        {{1920, 1080}, 790 * twips::PerPixel},
                        {{1024, 600}, 779 * twips::PerPixel},
                        {{400, 300}, 777 * twips::PerPixel}};
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height() << " main "
                                    << c.mainOuterWidthTwips);
    window.resize(c.window);
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    window.fitStatusPanels(c.mainOuterWidthTwips);
    const PanelBar* bar = window.statusPanels();
    int right = 0;
    for (int i = 1; i <= 6; ++i) {
      const QLabel* panel = bar->findChild<QLabel*>(QString("panel%1").arg(i));
      EXPECT_GT(panel->width(), panel->fontMetrics().horizontalAdvance(u'0') * 6) << "panel " << i;
      EXPECT_EQ(panel->x(), right) << "panel " << i;
      right = panel->geometry().right() + 1;
    }
    // The bar spans the scaled inside, up to what the fitting leaves over.
    EXPECT_NEAR(right, bar->width(), 3 + bar->width() * 0.02);
    EXPECT_LE(right, bar->width());
  }
  window.hide();
}

TEST_F(GameWindowTest, HiddenWindowKeepsCountingAndShowsCurrentPanelsWhenShown) {
  load();
  state.Errori = 2;
  state.Punti = 40;
  // Ticks come every 250 ms, hidden or not: the seconds keep counting.
  time->advance(1.1);
  const double counted = state.TempoTrascorso;
  EXPECT_GE(counted, 0.75);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const PanelBar* bar = window.statusPanels();
  EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("panel4"))->text(), "err.: 0002 ");
  EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("panel5"))->text(), "punti : 0040 ");
  EXPECT_EQ(bar->panelText(3), "sec: " + formatCounter(state.TempoTrascorso));
  window.hide();
}
