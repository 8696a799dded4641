// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the detailed log back (its writing is DetailLogFormat.cpp).

#include <QStringList>

#include <algorithm>
#include <array>

#include "results/CsvLogSyntax.h"
#include "results/DetailLogFormat.h"
#include "results/DetailLogSyntax.h"
#include "shared/Windows1252.h"
#include "results/WrongKeysText.h"

namespace zembrolle {
namespace {

using namespace detaillog;

std::optional<int> number(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> number(QByteArrayView bytes) {
  bool ok = false;
  const int value = bytes.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<ItemRecord::Outcome> outcomeOf(const QString& text) {
  for (const auto outcome : {ItemRecord::Outcome::Colpito, ItemRecord::Outcome::Atterrato,
                             ItemRecord::Outcome::Interrotto}) {
    if (outcomeText(outcome) == text) return outcome;
  }
  return std::nullopt;
}

template <typename Text>
std::optional<CharRecord::State> stateOf(const Text& text) {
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

// A row's fields in three parts: the round's, repeated on every row of the
// round; the item's, repeated on every row of the item; the character's.
using Fields = std::array<QString, HeaderNames.size()>;

DetailLineReader::RoundPart roundPart(const Fields& f) {
  DetailLineReader::RoundPart part;
  part.roundId = text(f[0]);
  part.pcName = text(f[1]);
  part.nomeAlunno = text(f[2]);
  part.esercizio = text(f[3]);
  part.roundStart = timeOf(f[4], RoundTimeForm);
  part.roundEnd = timeOf(f[5], RoundTimeForm);
  part.abandoned = f[6] == Yes;
  part.readable = (f[6] == Yes || f[6] == No) && part.roundEnd.isValid();
  return part;
}

DetailLineReader::ItemPart itemPart(const Fields& f) {
  DetailLineReader::ItemPart part;
  const auto itemPosition = number(f[7]);
  part.fallStart = timeOf(f[8], FallTimeForm);
  part.item = text(f[9]);
  const auto outcome = outcomeOf(f[10]);
  part.readable = itemPosition && outcome && part.fallStart.isValid();
  if (part.readable) {
    part.itemPosition = *itemPosition;
    part.outcome = *outcome;
  }
  return part;
}

// The character's fields: the character and the wrong keys as texts, the
// position, the state and the time as they stand (ASCII when readable).
struct CharFields {
  QString character;
  QString wrongKeys;
  std::optional<int> position;
  std::optional<CharRecord::State> state;
  bool millisEmpty = true;
  std::optional<int> millis;
};

DetailLine rowOf(const DetailLineReader::RoundPart& round, const DetailLineReader::ItemPart& item,
                 const CharFields& c) {
  if (!round.readable || !item.readable || c.character.size() != 1 || !c.position || !c.state ||
      (!c.millisEmpty && !c.millis)) {
    return {DetailLineKind::Unreadable, {}};
  }
  DetailRow row;
  row.roundId = round.roundId;
  row.pcName = round.pcName;
  row.nomeAlunno = round.nomeAlunno;
  row.esercizio = round.esercizio;
  row.roundStart = round.roundStart;
  row.roundEnd = round.roundEnd;
  row.abandoned = round.abandoned;
  row.itemPosition = item.itemPosition;
  row.fallStart = item.fallStart;
  row.item = item.item;
  row.outcome = item.outcome;
  row.character = c.character[0];
  row.characterPosition = *c.position;
  row.state = *c.state;
  row.millis = c.millis;
  row.wrongKeys = c.wrongKeys;
  return {DetailLineKind::Row, std::move(row)};
}

// Any line, quoted fields and a header included.
DetailLine readAnyLine(QByteArrayView line) {
  if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
  if (line.trimmed().isEmpty()) return {DetailLineKind::Blank, {}};
  const auto split = csvlog::splitQuoted(fromWindows1252(line));
  if (!split || split->size() != qsizetype(HeaderNames.size())) return {DetailLineKind::Unreadable, {}};
  if (std::equal(split->begin(), split->end(), HeaderNames.begin(), HeaderNames.end())) {
    return {DetailLineKind::Header, {}};
  }
  Fields f;
  std::copy(split->begin(), split->end(), f.begin());
  CharFields c{text(f[11]), wrongKeysFromText(text(f[15])), number(f[12]), stateOf(f[13]), f[14].isEmpty(), number(f[14])};
  return rowOf(roundPart(f), itemPart(f), c);
}

}  // namespace

DetailLine readDetailLogLine(QByteArrayView line) { return DetailLineReader().read(line); }

DetailLine DetailLineReader::read(QByteArrayView line) {
  if (line.endsWith('\r')) line.chop(1);
  // Rows as the game writes them hold no quote (a ";" or a quote in a text
  // is quoted): their fields are split on the bytes, and the parts a row
  // shares with the one before are not decoded again. Anything else takes
  // the general way.
  if (line.contains('"') || line.startsWith("\xEF\xBB\xBF") || line.startsWith("Turno;")) {
    return readAnyLine(line);
  }
  std::array<qsizetype, HeaderNames.size() + 1> starts{};
  std::size_t count = 0;
  for (qsizetype at = 0; count < starts.size();) {
    starts[count++] = at;
    const qsizetype next = line.indexOf(';', at);
    if (next < 0) break;
    at = next + 1;
  }
  if (count != HeaderNames.size()) return readAnyLine(line);
  const auto bytesOf = [&](std::size_t first, std::size_t last) {
    return line.sliced(starts[first], (last + 1 < count ? starts[last + 1] - 1 : line.size()) - starts[first]);
  };
  Fields f;
  const auto decode = [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) f[i] = fromWindows1252(bytesOf(i, i));
  };
  const QByteArrayView roundBytes = bytesOf(0, 6);
  if (roundBytes != roundBytes_) {
    decode(0, 6);
    round_ = roundPart(f);
    roundBytes_ = roundBytes.toByteArray();
  }
  const QByteArrayView itemBytes = bytesOf(7, 10);
  if (itemBytes != itemBytes_) {
    decode(7, 10);
    item_ = itemPart(f);
    itemBytes_ = itemBytes.toByteArray();
  }
  // Numbers and states are ASCII: read on the bytes, they read the same.
  const QLatin1StringView state(bytesOf(13, 13));
  const QByteArrayView millis = bytesOf(14, 14);
  const QByteArrayView character = bytesOf(11, 11);
  QString shown;
  if (character.size() == 1) {
    // One of at most 256 texts: made once, shared by every row after.
    QString& known = characters_[static_cast<unsigned char>(character[0])];
    if (known.isNull()) known = text(fromWindows1252(character));
    shown = known;
  } else {
    shown = text(fromWindows1252(character));
  }
  CharFields c{shown, wrongKeysFromText(text(fromWindows1252(bytesOf(15, 15)))),
               number(bytesOf(12, 12)), stateOf(state), millis.isEmpty(), number(millis)};
  return rowOf(round_, item_, c);
}

}  // namespace zembrolle
