// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's charts are drawn as planned: each level's line in its own
// colour, the abandoned rounds as grey marks, nothing but the title when
// there is no round, at a small panel's size and at a report's.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "resultsview/drawing/PupilChartPainting.h"

using namespace zembrolle;

namespace {

LoggedRound round(int minute, int level, int points, int progress = 40) {
  LoggedRound r;
  r.quando = QDateTime(QDate(2024, 6, 10), QTime(9, minute), Qt::UTC);
  r.livello = level;
  r.punti = points;
  r.avanzamento = progress;
  return r;
}

// Pixels of about `colour` in the picture, under the title's grey letters.
int pixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 20; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) < 4)
        ++count;
    }
  }
  return count;
}

QImage drawn(const QSize& size, const std::vector<LoggedRound>& rounds) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintPupilChart(painter, QRectF(QPointF(0, 0), size), rounds, PupilMeasure::Points);
  return image;
}

}  // namespace

TEST(PupilChartPainting, DrawsEachLevelInItsColourAndAbandonedRoundsInGrey) {
  const std::vector<LoggedRound> rounds = {round(0, 1, 100), round(5, 1, 300), round(10, 4, 200),
                                           round(15, 4, 50), round(20, 4, 900, 12)};
  const QColor grey(110, 110, 110);
  for (const QSize size : {QSize(420, 180), QSize(900, 320)}) {
    SCOPED_TRACE(size.width());
    const QImage chart = drawn(size, rounds);
    EXPECT_GT(pixelsOf(chart, levelColour(1)), 40);
    EXPECT_GT(pixelsOf(chart, levelColour(4)), 40);
    EXPECT_GT(pixelsOf(chart, grey), 10);
    const QImage empty = drawn(size, {});
    EXPECT_EQ(pixelsOf(empty, levelColour(1)), 0);
    EXPECT_EQ(pixelsOf(empty, grey), 0);
  }
}
