// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both surfaces share one opaque picture of the city for one size; another
// size gets its own drawing.
#include <gtest/gtest.h>

#include "art/CityPicture.h"

using namespace zembrolle;

TEST(CityPicture, OnePictureForOneSizeOpaqueAndDrawn) {
  const QImage main = cityPicture(QSize(320, 200), 1.0);
  const QImage game = cityPicture(QSize(320, 200), 1.0);
  ASSERT_FALSE(main.isNull());
  EXPECT_EQ(main.cacheKey(), game.cacheKey()) << "drawn twice for the same size";
  EXPECT_FALSE(main.hasAlphaChannel());
  EXPECT_EQ(main.size(), QSize(320, 200));
  // Something of the city is drawn on the black: not every pixel is black.
  bool drawn = false;
  for (int y = 0; y < main.height() && !drawn; y += 7)
    for (int x = 0; x < main.width() && !drawn; x += 7) drawn = main.pixel(x, y) != qRgb(0, 0, 0);
  EXPECT_TRUE(drawn);

  const QImage larger = cityPicture(QSize(640, 400), 2.0);
  EXPECT_EQ(larger.size(), QSize(640, 400));
  EXPECT_EQ(larger.devicePixelRatio(), 2.0);
  EXPECT_TRUE(cityPicture(QSize(), 1.0).isNull());
}
