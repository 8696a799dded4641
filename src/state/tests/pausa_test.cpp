// A pause handles events while it waits, and a zero pause handles none.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "state/Pausa.h"

using zembrolle::Pausa;

TEST(Pausa, ZeroSecondsReturnsWithoutHandlingEvents) {
  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });
  Pausa(0);
  EXPECT_FALSE(handled);
  QCoreApplication::processEvents();  // leave nothing queued for other tests
  EXPECT_TRUE(handled);
}

TEST(Pausa, HandlesPendingEventsAndLastsAtLeastTheGivenTime) {
  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });
  QElapsedTimer clock;
  clock.start();
  Pausa(0.01);
  EXPECT_TRUE(handled);
  EXPECT_GE(clock.elapsed(), 10);
}

TEST(Pausa, NestedPausesEachMeasureTheirOwnTime) {
  QElapsedTimer inner;
  qint64 innerElapsed = -1;
  QTimer::singleShot(0, [&] {
    inner.start();
    Pausa(0.03);
    innerElapsed = inner.elapsed();
  });
  Pausa(0.01);
  EXPECT_GE(innerElapsed, 30);
}
