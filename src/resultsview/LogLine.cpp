// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LogLine.h"

#include <QStringList>

#include <array>
#include <optional>

#include "results/Windows1252.h"

namespace zembrolle {
namespace {

constexpr QChar Separator = u';';
constexpr QChar Quote = u'"';
constexpr QStringView ExercisePrefix = u"Liv.";

const QStringList& headerFields() {
  static const QStringList fields = {QStringLiteral("Nome alunno"), QStringLiteral("Esercizio"),
                                     QStringLiteral("Punti-B/m"),   QStringLiteral("Errori"),
                                     QStringLiteral("Data"),        QStringLiteral("Avanzamento")};
  return fields;
}

// Fields as a spreadsheet splits them: a field that opens with a quote runs
// to its closing quote, "" standing for one quote. Nothing when a quoted
// field is left open or its closing quote is followed by anything but ";".
std::optional<QStringList> splitQuoted(QStringView text) {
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

// The game puts an apostrophe before a text a spreadsheet would take for a
// formula; the teacher sees the text as typed.
QString unguarded(QString text) {
  // Read through a const view: a non-const access would copy the text.
  const QStringView view(text);
  if (view.size() >= 2 && view.front() == u'\'') {
    const QChar next = view[1];
    if (next == u'=' || next == u'+' || next == u'-' || next == u'@') text.remove(0, 1);
  }
  return text;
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

int digitsAt(QStringView text, qsizetype from, qsizetype count) {
  int value = 0;
  for (qsizetype i = from; i < from + count; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::optional<LoggedRound> roundFrom(const QString& name, const QString& exercise,
                                     QStringView points, QStringView errors, QStringView when,
                                     QStringView progress) {
  LoggedRound round;
  round.nome = unguarded(name);
  if (QStringView(round.nome).trimmed().isEmpty()) return std::nullopt;  // nobody to count it for
  round.esercizio = unguarded(exercise);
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

QDateTime parseLogTimestamp(QStringView text) {
  if (text.size() != 19 || text[2] != u'-' || text[5] != u'-' || text[10] != u' ' ||
      text[13] != u':' || text[16] != u':') {
    return {};
  }
  const QDate date(digitsAt(text, 6, 4), digitsAt(text, 0, 2), digitsAt(text, 3, 2));
  const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
  if (!date.isValid() || !time.isValid()) return {};
  // The wall-clock time as written, held without a time zone, so no
  // daylight-saving rule can move or merge two rounds.
  return QDateTime(date, time, Qt::UTC);
}

ReadLine readLogLine(QByteArrayView line) {
  if (line.endsWith('\r')) line.chop(1);
  if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
  if (line.trimmed().isEmpty()) return {LineKind::Blank, {}};
  const QString text = fromWindows1252(line);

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
      for (std::size_t i = 0; i < 6 && header; ++i) header = field(i) == headerFields()[qsizetype(i)];
      if (header) return {LineKind::Header, {}};
      if (auto round = roundFrom(field(0).toString(), field(1).toString(), field(2), field(3),
                                 field(4), field(5))) {
        return {LineKind::Round, std::move(*round)};
      }
      return {LineKind::Unreadable, {}};
    }
  }

  if (const auto fields = splitQuoted(text)) {
    if (*fields == headerFields()) return {LineKind::Header, {}};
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
