// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A layout shown at any size keeps its proportions, lies whole inside and
// centred, and its pieces tile without gaps or overlaps at every scale.
#include <gtest/gtest.h>

#include "shared/Letterbox.h"

using namespace zembrolle;

TEST(Letterbox, FitsWholeKeepsProportionsAndTilesAtEverySize) {
  const QSizeF design(777, 536);
  struct Case {
    QSizeF available;
    double scale;
    QPointF offset;
  };
  const Case cases[] = {
      {{777, 536}, 1.0, {0, 0}},                          // the design size
      {{1920, 1059}, 1059.0 / 536, {(1920 - 777 * 1059.0 / 536) / 2, 0}},  // wide: bands left and right
      {{777, 800}, 1.0, {0, 132}},                        // tall: bands above and below
      {{512, 300}, 300.0 / 536, {(512 - 777 * 300.0 / 536) / 2, 0}},  // a small screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height());
    const Letterbox box = fitLetterbox(design, c.available);
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
    EXPECT_NEAR(box.offset.x(), c.offset.x(), 1e-9);
    EXPECT_NEAR(box.offset.y(), c.offset.y(), 1e-9);
    const QRect whole = box.content(design);
    EXPECT_TRUE(QRect(QPoint(0, 0), c.available.toSize()).contains(whole));
    // Two pieces side by side and one under them share their edges exactly.
    const QRect a = box.map({0, 0, 100.5, 471}), b = box.map({100.5, 0, 676.5, 471}),
                under = box.map({0, 471, 777, 65});
    EXPECT_EQ(a.right() + 1, b.left());
    EXPECT_EQ(a.bottom() + 1, under.top());
    EXPECT_EQ(under.bottom(), whole.bottom());
    EXPECT_EQ(b.right(), whole.right());
  }
  EXPECT_DOUBLE_EQ(fitLetterbox(design, QSizeF()).scale, 1.0);  // nothing to fit into: no scaling
}
