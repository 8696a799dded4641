// Both surfaces share one opaque picture of the city for one size; another
// size gets its own drawing; one drawn ahead on another thread is the same.
#include <gtest/gtest.h>

#include "round/widgets/CityPicture.h"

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

TEST(CityPicture, DrawnAheadOnAnotherThreadAsIfDrawnWhenAsked) {
  const QImage onTheSpot = cityPicture(QSize(300, 180), 1.0);
  cityPicture(QSize(10, 10), 1.0);  // forget it
  prepareCityPicture(QSize(300, 180), 1.0);
  const QImage ahead = cityPicture(QSize(300, 180), 1.0);
  EXPECT_EQ(ahead, onTheSpot);
  EXPECT_EQ(ahead.cacheKey(), cityPicture(QSize(300, 180), 1.0).cacheKey());
  // Drawn ahead for a size that is not the one asked for: the asked size wins.
  prepareCityPicture(QSize(200, 120), 1.0);
  EXPECT_EQ(cityPicture(QSize(240, 150), 1.0).size(), QSize(240, 150));
}
