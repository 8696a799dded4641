// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar's clock reads the local date and time: UTC plus the
// zone's offset, asked again whenever the minute turns.
#include <gtest/gtest.h>

#include <QDateTime>

#include "round/widgets/LocalClock.h"

using namespace zembrolle;

namespace {

QDateTime utcAt(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// What a wall clock `offset` seconds from UTC shows at `utc`.
QDateTime wallClock(const QDateTime& utc, int offset) {
  return QDateTime(utc.date(), utc.time(), Qt::UTC).addSecs(offset);
}

struct Case {
  const char* what;
  QDateTime utc;
  int offset;
};

}  // namespace

TEST(LocalClock, ShowsUtcShiftedByTheZonesOffset) {
  const Case cases[] = {
      {"an hour east", utcAt(2026, 1, 15, 10, 0, 0), 3600},
      {"past midnight east", utcAt(2026, 1, 15, 23, 30, 0, 250), 3600},
      {"before midnight west", utcAt(2026, 1, 15, 3, 0, 0), -5 * 3600},
      {"quarter-hour zone", utcAt(2026, 6, 1, 18, 20, 59, 999), 5 * 3600 + 45 * 60},
      {"new year's eve west", utcAt(2027, 1, 1, 2, 0, 0), -3 * 3600 - 30 * 60},
      {"before 1970", utcAt(1969, 12, 31, 23, 59, 30), 3600},
  };
  for (const Case& c : cases) {
    LocalClock clock([&c] { return c.utc.toMSecsSinceEpoch(); }, [&c](qint64) { return c.offset; });
    const LocalClock::Reading read = clock.now();
    const QDateTime expected = wallClock(c.utc, c.offset);
    EXPECT_EQ(read.date, expected.date()) << c.what;
    EXPECT_EQ(read.time, expected.time()) << c.what;
  }
}

TEST(LocalClock, FollowsAnOffsetThatChangesWhenTheMinuteTurns) {
  // Daylight saving starts at 01:00 UTC: an hour east becomes two.
  const qint64 change = utcAt(2026, 3, 29, 1, 0, 0).toMSecsSinceEpoch();
  qint64 now = change - 250;
  LocalClock clock([&now] { return now; }, [change](qint64 utc) { return utc < change ? 3600 : 7200; });
  EXPECT_EQ(clock.now().time, QTime(1, 59, 59, 750));
  now = change;
  EXPECT_EQ(clock.now().time, QTime(3, 0, 0));
  now = change + 59'999;
  EXPECT_EQ(clock.now().time, QTime(3, 0, 59, 999));
}

TEST(LocalClock, ReadsWhatQtReadsForTheSystemZone) {
  LocalClock clock;
  const QDateTime before = QDateTime::currentDateTime();
  const LocalClock::Reading read = clock.now();
  const QDateTime after = QDateTime::currentDateTime();
  const QDateTime ours(read.date, read.time);
  EXPECT_GE(ours, before.addMSecs(-1));
  EXPECT_LE(ours, after.addMSecs(1));
}
