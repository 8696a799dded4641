// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every line the game writes, and every line older copies of the log hold,
// is read back as the round it records; anything else is a header, a blank
// or an unreadable line, never a wrong round.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "results/CsvLogFormat.h"

using namespace zembrolle;

namespace {

// One line of the log and what reading it must give. The fields after kind are compared only when
// kind is Round, so the other cases leave them at their empty or zero defaults.
struct LineCase {
  const char* what;
  QByteArray bytes;
  LineKind kind;
  const char* nomeAlunno = "";
  const char* esercizio = "";
  int livello = 0;
  int punti = 0;
  int errori = 0;
  const char* quando = "";  // yyyy-MM-dd HH:mm:ss
  int avanzamento = 0;
};

// The line writes the date month first: "04-05-2024" is expected as 2024-04-05. A line with more
// than six fields is expected to keep its extra ";" inside the name, or inside the exercise as in
// "a;b;c;Liv.7 - x;y", where a field starting "Liv." marks the exercise. Without such a field
// ("shifted without Liv.") the line is unreadable.
const LineCase lineCases[] = {
    {"ordinary", "Rossi Mario;Liv.1 - 1 LETTERA MAIUSCOLA; 1234; 3;04-05-2024 11:12:13; 40\r",
     LineKind::Round, "Rossi Mario", "Liv.1 - 1 LETTERA MAIUSCOLA", 1, 1234, 3,
     "2024-04-05 11:12:13", 40},
    {"LF-only end", "Rossi Mario;Liv.12 - 3 Numeri&Lettere minuscole; 0; 0;12-31-2023 23:59:59; 1",
     LineKind::Round, "Rossi Mario", "Liv.12 - 3 Numeri&Lettere minuscole", 12, 0, 0,
     "2023-12-31 23:59:59", 1},
    {"negative points", "Bruno;Liv.2 - x;-4; 100000;01-02-2024 00:00:00; 12\r", LineKind::Round,
     "Bruno", "Liv.2 - x", 2, -4, 100000, "2024-01-02 00:00:00", 12},
    {"quoted ; in the name", "\"Rossi; Mario\";Liv.18 - a; 5; 0;04-05-2024 11:12:13; 12\r",
     LineKind::Round, "Rossi; Mario", "Liv.18 - a", 18, 5, 0, "2024-04-05 11:12:13", 12},
    {"quoted quotes", "\"O\"\"Brien \"\"Bob\"\"\";\"Liv.3 \"\"x\"\"\"; 1; 2;04-05-2024 11:12:13; 3\r",
     LineKind::Round, "O\"Brien \"Bob\"", "Liv.3 \"x\"", 3, 1, 2, "2024-04-05 11:12:13", 3},
    {"guarded formula", "\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";Liv.1 - a; 1; 1;04-05-2024 11:12:13; 1\r",
     LineKind::Round, "=HYPERLINK(\"x\";\"y\")", "Liv.1 - a", 1, 1, 1, "2024-04-05 11:12:13", 1},
    {"guarded @", "'@SUM;Liv.1 - a; 1; 1;04-05-2024 11:12:13; 1\r", LineKind::Round, "@SUM",
     "Liv.1 - a", 1, 1, 1, "2024-04-05 11:12:13", 1},
    {"apostrophe that guards nothing", "'Ndrangheta Rino;Liv.1 - a; 1; 1;04-05-2024 11:12:13; 1\r",
     LineKind::Round, "'Ndrangheta Rino", "Liv.1 - a", 1, 1, 1, "2024-04-05 11:12:13", 1},
    {"plain with a shifted ;", "Rossi; Mario;Liv.4 - 2 Lettere minuscole; 77; 5;06-14-2024 09:30:00; 40\r",
     LineKind::Round, "Rossi; Mario", "Liv.4 - 2 Lettere minuscole", 4, 77, 5,
     "2024-06-14 09:30:00", 40},
    {"plain with two ; and a ; in the exercise", "a;b;c;Liv.7 - x;y; 9; 1;06-14-2024 09:30:00; 2\r",
     LineKind::Round, "a;b;c", "Liv.7 - x;y", 7, 9, 1, "2024-06-14 09:30:00", 2},
    {"plain with a stray quote", "O\"Brien;Liv.1 - a; 1; 1;04-05-2024 11:12:13; 1\r",
     LineKind::Round, "O\"Brien", "Liv.1 - a", 1, 1, 1, "2024-04-05 11:12:13", 1},
    {"Windows-1252 bytes", "Nicol\xF2 \x80\x9C;Liv.5 - \xE8; 9; 9;04-05-2024 11:12:13; 9\r",
     LineKind::Round, "Nicolò €œ", "Liv.5 - è", 5, 9, 9, "2024-04-05 11:12:13", 9},
    {"a UTF-8 line among Windows-1252 ones", "Nicol\xC3\xB2 \xE2\x82\xAC;Liv.5 - \xC3\xA8; 9; 9;04-05-2024 11:12:13; 9\r",
     LineKind::Round, "Nicolò €", "Liv.5 - è", 5, 9, 9, "2024-04-05 11:12:13", 9},
    {"a byte that cannot start UTF-8", "\xC3;Liv.5 - a; 9; 9;04-05-2024 11:12:13; 9\r", LineKind::Round,
     "Ã", "Liv.5 - a", 5, 9, 9, "2024-04-05 11:12:13", 9},
    {"NUL bytes left before a round", QByteArray(300, '\0') + "Rossi;Liv.1 - a; 1; 2;04-05-2024 11:12:13; 3\r",
     LineKind::Round, "Rossi", "Liv.1 - a", 1, 1, 2, "2024-04-05 11:12:13", 3},
    {"NUL bytes alone", QByteArray(300, '\0') + "\r", LineKind::Unreadable},
    {"a NUL byte inside a round", QByteArray("Ro") + '\0' + "ssi;Liv.1 - a; 1; 2;04-05-2024 11:12:13; 3\r",
     LineKind::Unreadable},
    {"header", "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r", LineKind::Header},
    {"header with a byte-order mark", "\xEF\xBB\xBFNome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento",
     LineKind::Header},
    {"blank", "\r", LineKind::Blank},
    {"blanks only", "   ", LineKind::Blank},
    {"too few fields", "Rossi;Liv.1; 1; 2;04-05-2024 11:12:13\r", LineKind::Unreadable},
    {"bad date", "Rossi;Liv.1 - a; 1; 2;2024-04-05 11:12:13; 3\r", LineKind::Unreadable},
    {"impossible date", "Rossi;Liv.1 - a; 1; 2;02-30-2024 11:12:13; 3\r", LineKind::Unreadable},
    {"number that is not", "Rossi;Liv.1 - a; x1; 2;04-05-2024 11:12:13; 3\r", LineKind::Unreadable},
    {"shifted without Liv.", "Rossi; Mario;Esercizio; 1; 2;04-05-2024 11:12:13; 3\r",
     LineKind::Unreadable},
    {"no name", ";Liv.1 - a; 1; 2;04-05-2024 11:12:13; 3\r", LineKind::Unreadable},
    {"cut short", "Rossi;Liv.1 - a; 1; 2;04-05-20", LineKind::Unreadable},
    {"plain name opening with a quote", "\"Rossi;Liv.1 - a; 1; 2;04-05-2024 11:12:13; 3\r",
     LineKind::Round, "\"Rossi", "Liv.1 - a", 1, 1, 2, "2024-04-05 11:12:13", 3},
};

// Empty fixture: each case in lineCases becomes its own test through GetParam().
class ReadCsvLogLine : public ::testing::TestWithParam<LineCase> {};

}  // namespace

TEST_P(ReadCsvLogLine, GivesTheRoundItRecordsOrSaysWhatItIs) {
  const LineCase& c = GetParam();
  const ReadLine read = readCsvLogLine(c.bytes);
  // ASSERT rather than EXPECT: when the kind is wrong, the round's fields have nothing meaningful
  // to compare.
  ASSERT_EQ(read.kind, c.kind) << c.what;
  if (c.kind != LineKind::Round) return;
  // Expected texts are UTF-8 literals decoded with fromUtf8, so "Nicolò" is the same expectation
  // whether the line held Windows-1252 or UTF-8 bytes.
  EXPECT_EQ(read.round.nomeAlunno, QString::fromUtf8(c.nomeAlunno)) << c.what;
  EXPECT_EQ(read.round.esercizio, QString::fromUtf8(c.esercizio)) << c.what;
  EXPECT_EQ(read.round.livello, c.livello) << c.what;
  EXPECT_EQ(read.round.punti, c.punti) << c.what;
  EXPECT_EQ(read.round.errori, c.errori) << c.what;
  // The read date is formatted year first, so a mix-up of day and month shows up: "04-05-2024"
  // must give "2024-04-05", not "2024-05-04".
  EXPECT_EQ(read.round.quando.toString("yyyy-MM-dd HH:mm:ss"), QString::fromUtf8(c.quando)) << c.what;
  EXPECT_EQ(read.round.avanzamento, c.avanzamento) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Lines, ReadCsvLogLine, ::testing::ValuesIn(lineCases),
                         [](const ::testing::TestParamInfo<LineCase>& param) {
                           std::string name;
                           for (const char c : std::string(param.param.what)) {
                             // Test names may hold only letters, digits and underscores, so each
                             // other character becomes '_': "LF-only end" gives "LF_only_end". The
                             // cast to unsigned char keeps isalnum defined for bytes above 127.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(LevelOfExercise, IsTheNumberAfterLivOrNone) {
  // The level is the N of "Liv.N", whatever follows; an exercise naming none has level 0.
  const struct { const char* exercise; int level; } cases[] = {
      {"Liv.1 - 1 LETTERA MAIUSCOLA", 1}, {"Liv.18 - 3 Numeri", 18}, {"Liv. 7 - x", 7},
      {"Liv.", 0}, {"Livello 3", 0}, {"", 0}, {"liv.3", 0}};
  // Only "Liv." with a capital L counts, and blanks before the number are allowed: "Liv. 7" gives
  // 7, while "liv.3", "Livello 3" and a bare "Liv." give 0.
  for (const auto& c : cases) EXPECT_EQ(levelOfExercise(QString::fromUtf8(c.exercise)), c.level) << c.exercise;
}
