// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Header and record lines of both results logs, byte for byte, for ordinary
// rounds and for names and numbers that would break the columns; and every
// spreadsheet record reads back as the round it was written from.
#include <gtest/gtest.h>

#include <QStringList>

#include <limits>
#include <ostream>
#include <vector>

#include "QtPrinters.h"
#include "results/CsvLogFormat.h"
#include "results/LogFields.h"
#include "results/TextLogFormat.h"

using namespace zembrolle;

namespace {

// One moment for every record case; month, day, hour and minute are single digits so zero padding
// shows in "03-07-2024 09:05:01".
const QDateTime When(QDate(2024, 3, 7), QTime(9, 5, 1));

// Joins text-log fields written at their full widths and ends the line with CR LF, so an expected
// line reads column by column.
QByteArray joined(std::initializer_list<const char*> fields) {
  QByteArray line;
  for (const char* field : fields) line += field;
  return line + "\r\n";
}

// A record with the exact text-log and spreadsheet lines it must produce.
struct RecordCase {
  const char* what;
  RoundRecord record;
  QByteArray text;
  QByteArray csv;
};

// Text-log columns in the ordinary row: name 25, exercise 22, "pt:" plus 6, "Err:" plus 6, date
// 20, "Av:" plus 7, so 96 bytes before CR LF; a number gets a sign slot, space or minus, and is
// then cut at the right: 100000 becomes " 100000", kept as " 10000".
const RecordCase recordCases[] = {
    {"ordinary round",
     {"Rossi Mario", "Liv.1 - 1 LETTERA MAIUSCOLA", 1234, 3, 40},
     joined({"Rossi Mario              ", "Liv.1 - 1 LETTERA MAIU", "pt: 1234 ", "Err: 3    ",
             "03-07-2024 09:05:01 ", "Av: 40    "}),
     "Rossi Mario;Liv.1 - 1 LETTERA MAIUSCOLA; 1234; 3;03-07-2024 09:05:01; 40\r\n"},
    {"long name: cut in the text log, whole in the spreadsheet",
     {"Bartolomei Ferrantini Massimiliano", "Liv.2", 5, 0, 7},
     joined({"Bartolomei Ferrantini Mas", "Liv.2                 ", "pt: 5    ", "Err: 0    ",
             "03-07-2024 09:05:01 ", "Av: 7     "}),
     "Bartolomei Ferrantini Massimiliano;Liv.2; 5; 0;03-07-2024 09:05:01; 7\r\n"},
    {"100000 points are cut at the right in the text log",
     {"Verdi", "Liv.3", 100000, 12, 40},
     joined({"Verdi                    ", "Liv.3                 ", "pt: 10000", "Err: 12   ",
             "03-07-2024 09:05:01 ", "Av: 40    "}),
     "Verdi;Liv.3; 100000; 12;03-07-2024 09:05:01; 40\r\n"},
    {"zeros keep their leading space",
     {"", "", 0, 0, 0},
     joined({"                         ", "                      ", "pt: 0    ", "Err: 0    ",
             "03-07-2024 09:05:01 ", "Av: 0     "}),
     ";; 0; 0;03-07-2024 09:05:01; 0\r\n"},
    {"negative numbers take the minus instead of the space",
     {"Neri", "Liv.4", -15, -1, -2},
     joined({"Neri                     ", "Liv.4                 ", "pt:-15   ", "Err:-1    ",
             "03-07-2024 09:05:01 ", "Av:-2     "}),
     "Neri;Liv.4;-15;-1;03-07-2024 09:05:01;-2\r\n"},
    {"accented letters and the euro sign are single bytes",
     {QString::fromUtf8("Nicolò Çà"), QString::fromUtf8("Liv.5 - è €"), 7, 1, 2},
     joined({"Nicol\xF2 \xC7\xE0                ", "Liv.5 - \xE8 \x80           ", "pt: 7    ",
             "Err: 1    ", "03-07-2024 09:05:01 ", "Av: 2     "}),
     "Nicol\xF2 \xC7\xE0;Liv.5 - \xE8 \x80; 7; 1;03-07-2024 09:05:01; 2\r\n"},
    {"an accent typed as a separate mark joins its letter",
     {QString::fromUtf8("Nicolo\xCC\x80"), "Liv.6", 1, 1, 1},
     joined({"Nicol\xF2                   ", "Liv.6                 ", "pt: 1    ", "Err: 1    ",
             "03-07-2024 09:05:01 ", "Av: 1     "}),
     "Nicol\xF2;Liv.6; 1; 1;03-07-2024 09:05:01; 1\r\n"},
    {"characters outside the set become one question mark each",
     {QString::fromUtf8("Wang 中文 \xF0\x9F\x98\x80"), "Liv.7", 2, 2, 2},
     joined({"Wang ?? ?                ", "Liv.7                 ", "pt: 2    ", "Err: 2    ",
             "03-07-2024 09:05:01 ", "Av: 2     "}),
     "Wang ?? ?;Liv.7; 2; 2;03-07-2024 09:05:01; 2\r\n"},
    {"line breaks in a name or exercise become spaces",
     {"Rossi\r\nMario", "Liv.\n8", 3, 3, 3},
     joined({"Rossi  Mario             ", "Liv. 8                ", "pt: 3    ", "Err: 3    ",
             "03-07-2024 09:05:01 ", "Av: 3     "}),
     "Rossi  Mario;Liv. 8; 3; 3;03-07-2024 09:05:01; 3\r\n"},
    {"semicolons and quotes are quoted in the spreadsheet, kept in the text log",
     {"D\"Amico; Ugo", "Liv.9 ; \"x\"", 4, 4, 4},
     joined({"D\"Amico; Ugo             ", "Liv.9 ; \"x\"           ", "pt: 4    ",
             "Err: 4    ", "03-07-2024 09:05:01 ", "Av: 4     "}),
     "\"D\"\"Amico; Ugo\";\"Liv.9 ; \"\"x\"\"\"; 4; 4;03-07-2024 09:05:01; 4\r\n"},
    {"texts a spreadsheet would take for formulas get an apostrophe",
     {"=1+2", "+39 -", 5, 5, 5},
     joined({"=1+2                     ", "+39 -                 ", "pt: 5    ", "Err: 5    ",
             "03-07-2024 09:05:01 ", "Av: 5     "}),
     "'=1+2;'+39 -; 5; 5;03-07-2024 09:05:01; 5\r\n"},
    {"formula guard and quoting together",
     {"-Bianchi", "@A1;B1", 6, 6, 6},
     joined({"-Bianchi                 ", "@A1;B1                ", "pt: 6    ", "Err: 6    ",
             "03-07-2024 09:05:01 ", "Av: 6     "}),
     "'-Bianchi;\"'@A1;B1\"; 6; 6;03-07-2024 09:05:01; 6\r\n"},
    {"an apostrophe of the pupil's own before a formula sign gets one more",
     {"'=1+2", "'Ndrangheta", 7, 7, 7},
     joined({"'=1+2                    ", "'Ndrangheta           ", "pt: 7    ", "Err: 7    ",
             "03-07-2024 09:05:01 ", "Av: 7     "}),
     "''=1+2;'Ndrangheta; 7; 7;03-07-2024 09:05:01; 7\r\n"},
};

}  // namespace

namespace zembrolle {
// Lets gtest print a RoundRecord in a failure message as its texts and three numbers instead of
// raw bytes.
inline void PrintTo(const RoundRecord& r, std::ostream* out) {
  *out << '{' << r.nomeAlunno.toStdString() << " | " << r.esercizio.toStdString() << " | "
       << r.punti << ' ' << r.errori << ' ' << r.avanzamento << '}';
}
}  // namespace zembrolle

TEST(LogFormat, HeadersOfBothLogs) {
  EXPECT_EQ(textLogHeader(), joined({"Nome alunno              ", "Esercizio            ",
                                     "Punti-B/m ", "Errori    ", "Data   Ora          ",
                                     "Avanz"}));
  // Header columns are 25, 21, 10, 10, 20 and 5 wide: 91 bytes plus CR LF.
  EXPECT_EQ(textLogHeader().size(), 91 + 2);
  EXPECT_EQ(csvLogHeader(), "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n");
}

TEST(LogFormat, RecordsOfBothLogs) {
  for (const RecordCase& row : recordCases) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(textLogRecord(row.record, When), row.text);
    // Every record line is 96 bytes plus CR LF however long or short its texts, as the cut and
    // padded fields show.
    EXPECT_EQ(textLogRecord(row.record, When).size(), 96 + 2);
    EXPECT_EQ(csvLogRecord(row.record, When), row.csv);
  }
}

TEST(LogFormat, TimestampIsMonthDayYearAnd24HourTime) {
  const struct { QDateTime when; const char* stamp; } rows[] = {
      {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), "12-31-2024 23:59:59"},
      {QDateTime(QDate(2025, 1, 2), QTime(0, 0, 0)), "01-02-2025 00:00:00"},
      {QDateTime(QDate(2006, 9, 30), QTime(13, 7, 8, 999)), "09-30-2006 13:07:08"},
  };
  for (const auto& row : rows) {
    const RoundRecord record{"A", "B", 1, 1, 1};
    // In the text log the stamp starts at 66, the sum of the first four widths (25 + 22 + 9 + 10),
    // and runs 19 bytes.
    EXPECT_EQ(textLogRecord(record, row.when).mid(66, 19), row.stamp);
    // In the spreadsheet log the stamp is a field of its own, between two semicolons.
    EXPECT_TRUE(csvLogRecord(record, row.when).contains(QByteArray(";") + row.stamp + ";"));
  }
}

TEST(LogFormat, EverySpreadsheetRecordReadsBackAsWritten) {
  // Written, then read back: the same record, with its texts as the log can
  // carry them (see the records above), and the same time.
  std::vector<RoundRecord> records;
  for (const RecordCase& row : recordCases) records.push_back(row.record);
  // Texts meant to break reading back: apostrophes and formula signs, quotes, semicolons, a name
  // holding a whole record line, and the extremes of int.
  const RoundRecord hostile[] = {
      {"'=1+2", "''@A1", 1, 1, 1},  // apostrophes of the pupil's own before a formula
      {"'Ndrangheta Rino", "'", 1, 1, 1},
      {" Rossi ; \"Mario\" ", " Liv.3 ; ", 2, 3, 4},
      {"\"", "\"\"", 0, 0, 0},
      {"Bianchi;Liv.2 - a; 1; 2;03-07-2024 09:05:01; 3", "Liv.9", 5, 5, 5},
      {"Verdi", "Liv.1 - a", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 41},
      {"; ;", ";", -1, 0, 1},
  };
  records.insert(records.end(), std::begin(hostile), std::end(hostile));

  // chopped(1) drops only the final LF, so the reader is given each line with its CR still on.
  EXPECT_EQ(readCsvLogLine(csvLogHeader().chopped(1)).kind, LineKind::Header);
  for (const RoundRecord& record : records) {
    SCOPED_TRACE(record.nomeAlunno.toStdString());
    RoundRecord carried = record;
    // The expected record carries the texts as logSafeText leaves them, since that is all the file
    // can hold.
    carried.nomeAlunno = logSafeText(record.nomeAlunno);
    carried.esercizio = logSafeText(record.esercizio);
    const ReadLine read = readCsvLogLine(csvLogRecord(record, When).chopped(1));
    if (carried.nomeAlunno.trimmed().isEmpty()) {
      EXPECT_EQ(read.kind, LineKind::Unreadable);  // nobody's round: the view counts no such line
      continue;
    }
    ASSERT_EQ(read.kind, LineKind::Round);
    // Compared as a plain RoundRecord, as the read round carries its time as well, checked next.
    EXPECT_EQ(static_cast<const RoundRecord&>(read.round), carried);
    // The time comes back as the same date and time taken as UTC.
    EXPECT_EQ(read.round.quando, QDateTime(When.date(), When.time(), Qt::UTC));
  }
}
