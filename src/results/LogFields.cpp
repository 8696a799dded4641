// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/LogFields.h"

#include <array>

#include "results/NearestWindows1252.h"
#include "shared/Windows1252.h"

namespace zembrolle {
namespace {

// The date and time of a record, written and read by this one form: each
// run of a letter is a number of that many digits (Month, Day, Year, hours,
// minutes, seconds), anything else stands as it is.
constexpr QStringView TimestampForm = u"MM-DD-YYYY hh:mm:ss";
constexpr QStringView TimestampLetters = u"MDYhms";

// The length of the run of equal characters from `at` in the form.
qsizetype runAt(qsizetype at) {
  qsizetype width = 1;
  while (at + width < TimestampForm.size() && TimestampForm[at + width] == TimestampForm[at]) {
    ++width;
  }
  return width;
}

int digitsAt(QStringView text, qsizetype from, qsizetype count) {
  int value = 0;
  for (qsizetype i = from; i < from + count; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

}  // namespace

QString spaceSigned(int value) {
  const QString digits = QString::number(value);
  return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString logTimestamp(const QDateTime& when) {
  const QDate date = when.date();
  const QTime time = when.time();
  const std::array<int, 6> values = {date.month(), date.day(),      date.year(),
                                     time.hour(),  time.minute(), time.second()};
  QString stamp;
  for (qsizetype at = 0; at < TimestampForm.size();) {
    const qsizetype width = runAt(at);
    const qsizetype letter = TimestampLetters.indexOf(TimestampForm[at]);
    if (letter < 0) {
      stamp += TimestampForm.sliced(at, width);
    } else {
      stamp += QStringLiteral("%1").arg(values[std::size_t(letter)], int(width), 10, QLatin1Char('0'));
    }
    at += width;
  }
  return stamp;
}

QDateTime parseLogTimestamp(QStringView text) {
  if (text.size() != TimestampForm.size()) return {};
  std::array<int, 6> values{};
  for (qsizetype at = 0; at < TimestampForm.size();) {
    const qsizetype width = runAt(at);
    const qsizetype letter = TimestampLetters.indexOf(TimestampForm[at]);
    if (letter < 0) {
      if (text.sliced(at, width) != TimestampForm.sliced(at, width)) return {};
    } else {
      values[std::size_t(letter)] = digitsAt(text, at, width);
      if (values[std::size_t(letter)] < 0) return {};
    }
    at += width;
  }
  const QDate date(values[2], values[0], values[1]);
  const QTime time(values[3], values[4], values[5]);
  if (!date.isValid() || !time.isValid()) return {};
  // The wall-clock time as written, held without a time zone, so no
  // daylight-saving rule can move or merge two rounds.
  return QDateTime(date, time, Qt::UTC);
}

QString logSafeText(const QString& text) {
  QString safe;
  // A decomposed "e" + accent would otherwise become "e?".
  for (const char32_t codePoint : text.normalized(QString::NormalizationForm_C).toUcs4()) {
    // A line break would split the record, a tab its columns, an escape
    // would reach the teacher's terminal.
    if (QChar::category(codePoint) == QChar::Other_Control) {
      safe.append(u' ');
    } else if (windows1252Byte(codePoint)) {
      safe.append(QChar(static_cast<char16_t>(codePoint)));
    } else {
      for (const QChar c : fromWindows1252(QByteArray::fromStdString(nearestWindows1252(codePoint)))) {
        safe.append(c.category() == QChar::Other_Control ? QChar(u' ') : c);
      }
    }
  }
  return safe;
}

}  // namespace zembrolle
