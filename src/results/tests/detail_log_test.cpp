// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The detailed log: a small round byte for byte, and every row read back as
// written, for names and keys that would break a spreadsheet's columns.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>

#include "QtPrinters.h"
#include "results/DetailLogFormat.h"
#include "results/WrongKeysText.h"

using namespace zembrolle;

namespace {

using State = CharRecord::State;
using Outcome = ItemRecord::Outcome;

// Fixed wall-clock times without a time zone; roundOf starts every round at Started, and the
// finish time is passed to detailLogRecord separately as Ended.
const QDateTime Started(QDate(2024, 3, 7), QTime(9, 4, 0));
const QDateTime Ended(QDate(2024, 3, 7), QTime(9, 5, 1));
// The two fields of this source open every written row, as the Turno and PC columns.
const RoundSource Source{"PC07-20240307090501-0badcafe", "PC07"};

// Builds a round whose activation clock reads 10.0, so an item's fall start (in seconds on the
// same clock) lands that many seconds minus 10 after Started: 11.5 becomes Started plus 1.5 s.
RoundRecord roundOf(QString name, QString exercise, std::vector<ItemRecord> items,
                    bool abandoned = false) {
  RoundItems record;
  record.activatedAt = 10.0;
  record.abandoned = abandoned;
  record.items = std::move(items);
  // Only name, exercise, start time and the item list matter to these tests; the three zero fields
  // are left as they are.
  return {std::move(name), std::move(exercise), 0, 0, 0, Started, record};
}

TEST(DetailLog, HeaderNamesEveryColumn) {
  EXPECT_EQ(detailLogHeader(),
            QByteArray("Turno;PC;Nome alunno;Esercizio;Inizio turno;Fine turno;Turno interrotto;"
                       "N. oggetto;Inizio caduta;Oggetto;Esito;Carattere;Pos. carattere;Stato;"
                       "Tempo ms;Tasti sbagliati\r\n"));
}

// Each row repeats the whole round prefix, then the item, then one character, so a round with n
// characters in total gives n rows, each ending in CR LF.
TEST(DetailLog, SmallRoundByteForByte) {
  // Shared prefix of the first case's rows: source id, PC, student, exercise, then start and end
  // times to the second.
  const QByteArray round = "PC07-20240307090501-0badcafe;PC07;Rossi Mario;Liv.2;"
                           "2024-03-07 09:04:00;2024-03-07 09:05:01;";
  struct Case {
    const char* what;
    RoundRecord record;
    QByteArray rows;
  } cases[] = {
      {"a hit, a mistake and a landing",
       roundOf("Rossi Mario", "Liv.2",
               {{1, 11.5, "be", Outcome::Colpito,
                 {{u'b', 1, State::Typed, 812, {}}, {u'e', 2, State::Typed, 2040, "rw"}}},
                {2, 14.25, QString::fromUtf8("è"), Outcome::Atterrato,
                 {{QChar(0xE8), 1, State::Untyped, std::nullopt, "e"}}}}),
       round + "no;1;2024-03-07 09:04:01.500;be;colpito;b;1;battuto;812;\r\n" +
           round + "no;1;2024-03-07 09:04:01.500;be;colpito;e;2;battuto;2040;rw\r\n" +
           round + "no;2;2024-03-07 09:04:04.250;\xE8;atterrato;\xE8;1;non battuto;;e\r\n"},
      {"Escape while the item fell: the rest never reached",
       roundOf("Rossi Mario", "Liv.2",
               {{1, 10.0, "l!", Outcome::Interrotto,
                 {{u'l', 1, State::Untyped, std::nullopt, {}}, {u'!', 2, State::NotReached, std::nullopt, {}}}}},
               true),
       round + "s\xEC;1;2024-03-07 09:04:00.000;l!;interrotto;l;1;non battuto;;\r\n" +
           round + "s\xEC;1;2024-03-07 09:04:00.000;l!;interrotto;!;2;non raggiunto;;\r\n"},
      {"no item, no row", roundOf("Rossi Mario", "Liv.2", {}, true), ""},
  };
  // SCOPED_TRACE labels any failure with the case description, since all cases share one
  // assertion.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(detailLogRecord(c.record, Ended, Source), c.rows);
  }
}

TEST(DetailLog, EveryRowReadsBackAsWritten) {
  struct Case {
    const char* what;
    QString name;
    QString item;
    QString wrongKeys;
  } cases[] = {
      {"plain", "Bianchi Anna", "qa", "w"},
      {"a name like a formula", "=HYPERLINK(\"x\")", "=+", "-@"},
      {"a name already behind an apostrophe", "'=1", "'-", "'"},
      {"separators and quotes in name, item and wrong keys", "Rossi; \"Bebo\"", ";\"", "\";;\""},
      {"accented letters", QString::fromUtf8("Nicolò Çà"), QString::fromUtf8("èÉ€"), QString::fromUtf8("òà£°")},
      {"spaces kept", "  Anna  ", "a b", "  "},
      {"keys that are no character of the file's set", "Anna", "ab", QString::fromUtf8("\b\r\t\x7F→«x»\x01")},
  };
  // Name, item text, wrong keys, exercise and source all carry separators, quotes or a leading
  // formula sign, so any escaping the writer adds must be undone exactly by the reader.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fall start 12.004 on a clock activated at 10.0 reads back as Started plus 2.004 s, the
    // millisecond field checked below.
    ItemRecord item{7, 12.004, c.item, Outcome::Colpito, {}};
    for (qsizetype i = 0; i < c.item.size(); ++i) {
      // One typed character per item letter, 1-based position, time 100 ms plus its index, each
      // with the same wrong keys.
      item.characters.push_back({c.item[i], int(i + 1), State::Typed, int(100 + i), c.wrongKeys});
    }
    const RoundRecord record = roundOf(c.name, "Liv.9 - ;\"=", {item});
    // Rows must end in CR LF, so splitting on the line feed alone leaves a trailing CR on every
    // line; the reader has to accept it.
    const QByteArray rows = detailLogRecord(record, Ended, {"id;\"1\"", "=PC"});
    const QList<QByteArray> lines = rows.split('\n');
    // The last CR LF leaves one empty piece after the final split.
    ASSERT_EQ(lines.size(), c.item.size() + 1);  // each row ends with its line end
    EXPECT_TRUE(lines.back().isEmpty());
    for (qsizetype i = 0; i < c.item.size(); ++i) {
      const DetailLine read = readDetailLogLine(lines[i]);
      ASSERT_EQ(read.kind, DetailLineKind::Row) << lines[i].constData();
      // Times are written without a zone and read back as UTC with the same wall-clock fields.
      const DetailRow expected{"id;\"1\"", "=PC", c.name, "Liv.9 - ;\"=",
                               QDateTime(Started.date(), Started.time(), Qt::UTC),
                               QDateTime(Ended.date(), Ended.time(), Qt::UTC), false, 7,
                               QDateTime(QDate(2024, 3, 7), QTime(9, 4, 2, 4), Qt::UTC), c.item,
                               Outcome::Colpito, c.item[i], int(i + 1), State::Typed, int(100 + i),
                               c.wrongKeys};
      EXPECT_EQ(read.row, expected);
    }
  }
}

// Backspace and Enter were once written as spaces, and a key outside the
// file's set as its nearest letters ("->", two errors): each wrong key is
// one entry, named so a teacher reads it in a spreadsheet.
TEST(DetailLog, EachWrongKeyIsOneEntryATeacherReads) {
  struct Case {
    const char* what;
    QString keys;
    QString text;
  } cases[] = {
      {"Backspace", "\b", QString::fromUtf8("«Backspace»")},
      {"Enter", "\r", QString::fromUtf8("«Invio»")},
      {"Tab and Delete", "\t\x7F", QString::fromUtf8("«Tab»«Canc»")},
      {"AltGr+I's arrow", QString::fromUtf8("→"), QString::fromUtf8("«U+2192»")},
      {"beyond the first 65536", QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("«U+1F600»")},
      {"another control character", "\x01", QString::fromUtf8("«U+0001»")},
      {"the opening mark itself", QString::fromUtf8("«"), QString::fromUtf8("«U+00AB»")},
      {"among ordinary keys", QString::fromUtf8("a\bè »"), QString::fromUtf8("a«Backspace»è »")},
  };
  // Each case must round-trip: keys to text and that text back to the same keys.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(wrongKeysText(c.keys), c.text);
    EXPECT_EQ(wrongKeysFromText(c.text), c.keys);
  }
  // What opens no name stays as it was written, as in older rows.
  for (const QString& older : {QString::fromUtf8("«"), QString::fromUtf8("a«Foo»"), QString::fromUtf8("«u+2192»"),
                               QString::fromUtf8("«U+110000»"), QString::fromUtf8("«Backspace")}) {
    // Text that is not an exact known name or a well-formed uppercase code point (lone mark,
    // unknown name, lowercase prefix, value past U+10FFFF, missing closing mark) is returned
    // unchanged.
    EXPECT_EQ(wrongKeysFromText(older), older);
  }
  // Enter from a keyboard that sends a line feed is Enter too.
  EXPECT_EQ(wrongKeysText("\n"), QString::fromUtf8("«Invio»"));
  // specialKeyName gives a name only for keys that have one and an empty string for ordinary
  // characters.
  EXPECT_EQ(specialKeyName(u'\b'), "Backspace");
  EXPECT_EQ(specialKeyName(u'a'), QString());
}

TEST(DetailLog, HeaderBlankAndBrokenLinesAreToldApart) {
  // chopped(2) drops the CR LF so the header is read as a bare line.
  EXPECT_EQ(readDetailLogLine(detailLogHeader().chopped(2)).kind, DetailLineKind::Header);
  EXPECT_EQ(readDetailLogLine("\r").kind, DetailLineKind::Blank);
  const QByteArray row = detailLogRecord(
      roundOf("A", "Liv.1", {{1, 10.0, "a", Outcome::Colpito, {{u'a', 1, State::Typed, 5, {}}}}}), Ended,
      Source);
  EXPECT_EQ(readDetailLogLine(row.chopped(2)).kind, DetailLineKind::Row);
  // A truncated row, an unknown outcome word, an unknown state word, an extra column and a
  // two-letter character must each be rejected rather than partly read.
  for (const QByteArray& broken : {row.left(row.size() / 2), row.chopped(2).replace("colpito", "preso"),
                                  row.chopped(2).replace("battuto", "forse"), row.chopped(2) + ";x",
                                  QByteArray(row).replace(";a;1;", ";ab;1;")}) {
    EXPECT_EQ(readDetailLogLine(broken).kind, DetailLineKind::Unreadable) << broken.constData();
  }
}

// Not a timed test: prints what a full round's rows cost, for the record.
TEST(DetailLog, FullRoundCost) {
  std::vector<ItemRecord> items;
  for (int n = 1; n <= 40; ++n) {
    items.push_back({n, 10.0 + 2.5 * n, "l!\xE8", Outcome::Colpito,
                     {{u'l', 1, State::Typed, 700, "k"}, {u'!', 2, State::Typed, 900, {}},
                      {QChar(0xE8), 3, State::Typed, 650, {}}}});
  }
  const RoundRecord record = roundOf("Bartolomei Ferrantini Massimiliano", "Liv.18 - 3 CARATTERI", items);
  QElapsedTimer timer;
  timer.start();
  constexpr int Times = 200;
  qsizetype bytes = 0;
  // newRoundSource is called on each pass, so its cost is included in the timing; bytes keeps the
  // size from the last pass.
  for (int i = 0; i < Times; ++i) bytes = detailLogRecord(record, Ended, newRoundSource(Ended)).size();
  // Nanoseconds to milliseconds, averaged over the 200 passes.
  const double ms = double(timer.nsecsElapsed()) / 1e6 / Times;
  // 40 items of 3 characters give 120 rows, one line feed each.
  EXPECT_EQ(QByteArray(detailLogRecord(record, Ended, Source)).count('\n'), 120);
  std::printf("[ figures  ] 40 items of 3 characters: %lld bytes, %.3f ms to format\n",
              static_cast<long long>(bytes), ms);
}

}  // namespace
