#include "results/LogFields.h"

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
  // A decomposed "e" + accent would otherwise become "e?".
  QString safe = text.normalized(QString::NormalizationForm_C);
  // A line break inside a field would split the record into two lines.
  safe.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return toWindows1252Repertoire(safe);
}

}  // namespace zembrolle
