// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The date and time of day on the local wall clock, cheap enough to read
// four times a second for ever. Qt's local time asks the system for its time zone at
// every reading (a look-up of the zone file); here the offset from UTC is
// asked once and again whenever the minute turns, and added to the UTC
// clock in between. Zones and daylight saving change only on whole minutes.

#include <QDateTime>
#include <QTime>

#include <functional>
#include <optional>
#include <utility>

namespace zembrolle {

class LocalClock {
 public:
  using UtcMillis = std::function<qint64()>;                // milliseconds since 1970, UTC
  using OffsetSeconds = std::function<int(qint64 utcMs)>;  // local time minus UTC at that instant

  LocalClock()
      : LocalClock([] { return QDateTime::currentMSecsSinceEpoch(); },
                   [](qint64 utcMs) { return QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc(); }) {}
  LocalClock(UtcMillis utc, OffsetSeconds offset) : utc_(std::move(utc)), offset_(std::move(offset)) {}

  struct Reading {
    QDate date;
    QTime time;
  };

  Reading now() {
    constexpr qint64 MinuteMs = 60'000;
    constexpr qint64 DayMs = 86'400'000;
    const qint64 utc = utc_();
    // Floor division, so instants before 1970 turn minutes too.
    const qint64 minute = utc >= 0 ? utc / MinuteMs : (utc - MinuteMs + 1) / MinuteMs;
    if (!minute_ || minute != *minute_) {
      offsetMs_ = static_cast<qint64>(offset_(utc)) * 1000;
      minute_ = minute;
    }
    const qint64 local = utc + offsetMs_;
    const qint64 ofDay = (local % DayMs + DayMs) % DayMs;
    const qint64 days = (local - ofDay) / DayMs;
    return {QDate(1970, 1, 1).addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ofDay))};
  }

 private:
  UtcMillis utc_;
  OffsetSeconds offset_;
  std::optional<qint64> minute_;  // the UTC minute the offset was asked in
  qint64 offsetMs_ = 0;
};

}  // namespace zembrolle
