// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar's panels show the latest tick's texts and today's date,
// also when the ticks came while the bar was hidden.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "round/widgets/PanelBar.h"

using namespace zembrolle;

namespace {

QString label(const PanelBar& bar, int panel) {
  return bar.findChild<QLabel*>(QStringLiteral("panel%1").arg(panel))->text();
}

const StatusBarTexts first{"10:00:00", "sec:  0001 ", "err.: 0000 ", "punti : 0000 ", "num. : 1"};
const StatusBarTexts later{"10:00:01", "sec:  0002 ", "err.: 0003 ", "punti : 0120 ", "num. : 7"};

}  // namespace

TEST(StatusPanels, ShowTheLatestTickWhetherTheBarWasVisibleOrNot) {
  for (const bool visibleDuringTicks : {true, false}) {
    SCOPED_TRACE(visibleDuringTicks ? "visible" : "hidden");
    PanelBar bar;
    if (visibleDuringTicks) bar.show();
    bar.showTexts(first, QDate(2026, 3, 1));
    bar.showTexts(later, QDate(2026, 3, 2));
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const QString expected[] = {QLocale(QLocale::Italian).toString(QDate(2026, 3, 2), QLocale::ShortFormat),
                                later.time, later.seconds, later.errors, later.points, later.item};
    for (int panel = 1; panel <= 6; ++panel) {
      EXPECT_EQ(bar.panelText(panel), expected[panel - 1]) << "panel " << panel;
      EXPECT_EQ(label(bar, panel), expected[panel - 1]) << "label " << panel;
    }
  }
}
