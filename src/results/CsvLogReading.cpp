// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the spreadsheet log back (its writing is CsvLogFormat.cpp).

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

#include "results/CsvLogFormat.h"
#include "results/CsvLogSyntax.h"
#include "results/LogFields.h"
#include "shared/Windows1252.h"

namespace zembrolle {
namespace {

using namespace csvlog;

constexpr QStringView ExercisePrefix = u"Liv.";

bool isHeader(const QStringList& fields) {
  return std::equal(fields.begin(), fields.end(), HeaderNames.begin(), HeaderNames.end());
}

}  // namespace

std::optional<QStringList> csvlog::splitQuoted(QStringView text) {
  QStringList fields;
  qsizetype at = 0;
  const qsizetype end = text.size();
  while (true) {
    QString field;
    if (at < end && text[at] == Quote) {
      ++at;
      bool closed = false;
      while (at < end) {
        if (text[at] == Quote) {
          if (at + 1 < end && text[at + 1] == Quote) {
            field.append(Quote);
            at += 2;
            continue;
          }
          ++at;
          closed = true;
          break;
        }
        field.append(text[at++]);
      }
      if (!closed || (at < end && text[at] != Separator)) return std::nullopt;
    } else {
      const qsizetype next = text.indexOf(Separator, at);
      const qsizetype stop = next < 0 ? end : next;
      field = text.mid(at, stop - at).toString();
      at = stop;
    }
    fields.append(field);
    if (at >= end) break;
    ++at;  // the separator
    if (at == end) {
      fields.append(QString());
      break;
    }
  }
  return fields;
}

namespace {

// The game writes Windows-1252; a copy saved again by an editor may hold
// UTF-8 lines among them. A line that is UTF-8 through and through is read
// as such: Windows-1252 names almost never form it.
QString decodeLine(QByteArrayView line) {
  const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; });
  if (!ascii) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    if (!utf8.hasError()) return text;
  }
  return fromWindows1252(line);
}

std::optional<int> parseNumber(QStringView text) {
  text = text.trimmed();
  // Nearly every field is a few plain digits: read them here, leaving
  // signs and anything unusual to Qt.
  if (!text.isEmpty() && text.size() <= 9) {
    int value = 0;
    bool digits = true;
    for (const QChar c : text) {
      if (c < u'0' || c > u'9') {
        digits = false;
        break;
      }
      value = value * 10 + (c.unicode() - u'0');
    }
    if (digits) return value;
  }
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<LoggedRound> roundFrom(const QString& name, const QString& exercise,
                                     QStringView points, QStringView errors, QStringView when,
                                     QStringView progress) {
  LoggedRound round;
  round.nomeAlunno = withoutFormulaGuard(name);
  if (QStringView(round.nomeAlunno).trimmed().isEmpty()) return std::nullopt;  // nobody to count it for
  round.esercizio = withoutFormulaGuard(exercise);
  round.livello = levelOfExercise(round.esercizio);
  const auto punti = parseNumber(points);
  const auto errori = parseNumber(errors);
  const auto avanzamento = parseNumber(progress);
  round.quando = parseLogTimestamp(when.trimmed());
  if (!punti || !errori || !avanzamento || !round.quando.isValid()) return std::nullopt;
  round.punti = *punti;
  round.errori = *errori;
  round.avanzamento = *avanzamento;
  return round;
}

// The plain form: the last four fields are read from the right; the
// exercise is the last field before them that starts with "Liv." (with any
// ";" of its own), and the name everything before it.
std::optional<LoggedRound> recoverPlain(const QString& text) {
  const QStringList parts = text.split(Separator);
  const qsizetype n = parts.size();
  if (n < 6) return std::nullopt;
  for (qsizetype exercise = n - 5; exercise >= 1; --exercise) {
    if (!parts[exercise].startsWith(ExercisePrefix)) continue;
    return roundFrom(parts.mid(0, exercise).join(Separator),
                     parts.mid(exercise, n - 4 - exercise).join(Separator), parts[n - 4],
                     parts[n - 3], parts[n - 2], parts[n - 1]);
  }
  return std::nullopt;
}

}  // namespace

int levelOfExercise(QStringView exercise) {
  if (!exercise.startsWith(ExercisePrefix)) return 0;
  qsizetype at = ExercisePrefix.size();
  while (at < exercise.size() && exercise[at] == u' ') ++at;
  int level = 0;
  bool any = false;
  while (at < exercise.size() && exercise[at].isDigit() && level < 1000) {
    level = level * 10 + exercise[at++].digitValue();
    any = true;
  }
  return any ? level : 0;
}

ReadLine readCsvLogLine(QByteArrayView line) {
  if (line.endsWith('\r')) line.chop(1);
  // A machine that stopped while appending can leave a run of NUL bytes
  // where its last line was to be; the next round's line follows them.
  const qsizetype holes = std::find_if(line.begin(), line.end(), [](char c) { return c != '\0'; }) - line.begin();
  if (holes == line.size() && holes > 0) return {LineKind::Unreadable, {}};
  line = line.sliced(holes);
  if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
  if (line.trimmed().isEmpty()) return {LineKind::Blank, {}};
  // Any other NUL is damage no round's line holds.
  if (line.contains('\0')) return {LineKind::Unreadable, {}};
  const QString text = decodeLine(line);

  // Most lines hold no quote and no ";" of their own: read them in place.
  if (!text.contains(Quote)) {
    std::array<qsizetype, 5> separators{};
    qsizetype found = 0;
    for (qsizetype at = text.indexOf(Separator); at >= 0 && found <= 5;
         at = text.indexOf(Separator, at + 1)) {
      if (found < 5) separators[std::size_t(found)] = at;
      ++found;
    }
    if (found == 5) {
      const QStringView view(text);
      const auto field = [&](std::size_t i) {
        const qsizetype from = i == 0 ? 0 : separators[i - 1] + 1;
        const qsizetype to = i == 5 ? view.size() : separators[i];
        return view.sliced(from, to - from);
      };
      bool header = true;
      for (std::size_t i = 0; i < 6 && header; ++i) header = field(i) == HeaderNames[i];
      if (header) return {LineKind::Header, {}};
      if (auto round = roundFrom(field(0).toString(), field(1).toString(), field(2), field(3),
                                 field(4), field(5))) {
        return {LineKind::Round, std::move(*round)};
      }
      return {LineKind::Unreadable, {}};
    }
  }

  if (const auto fields = splitQuoted(text)) {
    if (isHeader(*fields)) return {LineKind::Header, {}};
    if (fields->size() == 6) {
      if (auto round = roundFrom((*fields)[0], (*fields)[1], (*fields)[2], (*fields)[3],
                                 (*fields)[4], (*fields)[5])) {
        return {LineKind::Round, std::move(*round)};
      }
    }
  }
  if (auto round = recoverPlain(text)) return {LineKind::Round, std::move(*round)};
  return {LineKind::Unreadable, {}};
}

}  // namespace zembrolle
