// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/LogFields.h"

#include "results/NearestWindows1252.h"
#include "results/Windows1252.h"

namespace zembrolle {

QString spaceSigned(int value) {
  const QString digits = QString::number(value);
  return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString logTimestamp(const QDateTime& when) {
  const QDate date = when.date();
  const QTime time = when.time();
  const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  return two(date.month()) + QLatin1Char('-') + two(date.day()) + QLatin1Char('-') +
         QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) + QLatin1Char(' ') +
         two(time.hour()) + QLatin1Char(':') + two(time.minute()) + QLatin1Char(':') +
         two(time.second());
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
