// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the detailed log back (its writing is DetailLogFormat.cpp).

#include <QStringList>

#include <algorithm>
#include <array>

#include "results/CsvLogSyntax.h"
#include "results/DetailLogFormat.h"
#include "results/DetailLogSyntax.h"
#include "results/Windows1252.h"

namespace zembrolle {
namespace {

using namespace detaillog;

std::optional<int> number(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<ItemRecord::Outcome> outcomeOf(const QString& text) {
  for (const auto outcome : {ItemRecord::Outcome::Colpito, ItemRecord::Outcome::Atterrato,
                             ItemRecord::Outcome::Interrotto}) {
    if (outcomeText(outcome) == text) return outcome;
  }
  return std::nullopt;
}

std::optional<CharRecord::State> stateOf(const QString& text) {
  if (text == Typed) return CharRecord::State::Typed;
  if (text == Untyped) return CharRecord::State::Untyped;
  if (text == NotReached) return CharRecord::State::NotReached;
  return std::nullopt;
}

// The digits of text[from, from + count), or -1 unless they are all digits.
int digits(QStringView text, qsizetype from, qsizetype count) {
  int value = 0;
  for (const QChar c : text.sliced(from, count)) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

// The layout the game writes, read digit by digit: millions of rows pass
// here, and a date parsed by the general parser costs a look at the
// system's time zone each time.
std::optional<QDateTime> fixedTimeOf(QStringView text) {
  constexpr QStringView Layout = u"0000-00-00 00:00:00.000";
  if (text.size() != 19 && text.size() != 23) return std::nullopt;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (Layout[i] != u'0' && text[i] != Layout[i]) return std::nullopt;
  }
  const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
  const int millis = text.size() == 23 ? digits(text, 20, 3) : 0;
  if (std::min({year, month, day, hour, minute, second, millis}) < 0) return std::nullopt;
  const QDate date(year, month, day);
  const QTime time(hour, minute, second, millis);
  return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

QDateTime timeOf(const QString& text, QStringView form) {
  if (text.size() == form.size()) {
    if (const auto fixed = fixedTimeOf(text)) return *fixed;
  }
  const QDateTime local = QDateTime::fromString(text, form.toString());
  // As written, never moved by a daylight-saving rule.
  return local.isValid() ? QDateTime(local.date(), local.time(), Qt::UTC) : QDateTime();
}

QString text(const QString& field) { return csvlog::withoutFormulaGuard(field); }

}  // namespace

DetailLine readDetailLogLine(QByteArrayView line) {
  if (line.endsWith('\r')) line.chop(1);
  if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
  if (line.trimmed().isEmpty()) return {DetailLineKind::Blank, {}};
  const auto fields = csvlog::splitQuoted(fromWindows1252(line));
  if (!fields || fields->size() != qsizetype(HeaderNames.size())) return {DetailLineKind::Unreadable, {}};
  const QStringList& f = *fields;
  if (std::equal(f.begin(), f.end(), HeaderNames.begin(), HeaderNames.end())) {
    return {DetailLineKind::Header, {}};
  }
  DetailRow row;
  row.roundId = text(f[0]);
  row.pcName = text(f[1]);
  row.nomeAlunno = text(f[2]);
  row.esercizio = text(f[3]);
  row.roundStart = timeOf(f[4], RoundTimeForm);
  row.roundEnd = timeOf(f[5], RoundTimeForm);
  const auto itemPosition = number(f[7]);
  row.fallStart = timeOf(f[8], FallTimeForm);
  row.item = text(f[9]);
  const auto outcome = outcomeOf(f[10]);
  const QString character = text(f[11]);
  const auto characterPosition = number(f[12]);
  const auto state = stateOf(f[13]);
  row.wrongKeys = text(f[15]);
  const bool abandonedKnown = f[6] == Yes || f[6] == No;
  if (!abandonedKnown || !itemPosition || !outcome || character.size() != 1 || !characterPosition ||
      !state || !row.roundEnd.isValid() || !row.fallStart.isValid()) {
    return {DetailLineKind::Unreadable, {}};
  }
  row.abandoned = f[6] == Yes;
  row.itemPosition = *itemPosition;
  row.outcome = *outcome;
  row.character = character[0];
  row.characterPosition = *characterPosition;
  row.state = *state;
  if (!f[14].isEmpty()) {
    row.millis = number(f[14]);
    if (!row.millis) return {DetailLineKind::Unreadable, {}};
  }
  return {DetailLineKind::Row, std::move(row)};
}

}  // namespace zembrolle
