// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The summary text: its lines, its 12-character labels and the fixed-width
// value fields, for ordinary and extreme rounds.
#include <gtest/gtest.h>

#include <QStringList>

#include "QtPrinters.h"
#include "results/SummaryText.h"

using namespace zembrolle;

// The text opens with an empty line, and each value line is a 12-character label such as
// "Esercizio : " followed by a field. The exercise field is always 22 characters: "Liv.1 - 1
// LETTERA MAIUSCOLA" is cut to "Liv.1 - 1 LETTERA MAIU", and "Liv.2" gets 17 trailing spaces.
TEST(SummaryText, WholeTextOfARound) {
  const struct { const char* what; RoundRecord record; QString text; } rows[] = {
      {"ordinary round",
       {"Rossi Mario", "Liv.1 - 1 LETTERA MAIUSCOLA", 1234, 3, 40},
       QString::fromUtf8("\n"
                         "Alunno Rossi Mario,   l'esercizio è finito !\n"
                         "Scrivi i tuoi risultati.\n"
                         "\n"
                         "Esercizio : Liv.1 - 1 LETTERA MAIU\n"
                         "Punti     :  1234     \n"
                         "Errori    :  3        \n"
                         "Avazamento:  40       \n")},
      {"no name, zero points, short exercise padded",
       {"", "Liv.2", 0, 0, 1},
       QString::fromUtf8("\n"
                         "Alunno ,   l'esercizio è finito !\n"
                         "Scrivi i tuoi risultati.\n"
                         "\n"
                         "Esercizio : Liv.2                 \n"
                         "Punti     :  0        \n"
                         "Errori    :  0        \n"
                         "Avazamento:  1        \n")},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(summaryText(row.record), row.text) << row.what;
  }
}

// The field is a space, then the number left-aligned and padded to 10 characters. Anything longer
// is cut at 10, so 2147483647 becomes " 2147483647" (11 characters) and then " 214748364".
TEST(SummaryText, ValueFieldIsASpaceAndTheNumberInTenCharacters) {
  const struct { int value; const char* field; } rows[] = {
      {0, " 0        "},
      {7, " 7        "},
      {123456, " 123456   "},      // six digits fill 7 of the 10 characters
      {123456789, " 123456789"},   // exactly 10
      {2147483647, " 214748364"},  // ten digits: cut to the first 10, space included
      {-3, " -3       "},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(summaryValueField(row.value), QString::fromLatin1(row.field)) << row.value;
  }
}

// 2147483647 and a 40-letter exercise test whether a large value can push a line past its fixed
// width.
TEST(SummaryText, ValuesSitInTheirFieldsWhateverTheirSize) {
  const RoundRecord record{"X", QString(40, u'e'), 2147483647, 123456, 40};
  // Because of the leading empty line, index 4 is the exercise line, 5 the points and 6 the
  // errors. value() returns an empty string for a missing line, so a short text fails the check
  // instead of crashing.
  const QStringList lines = summaryText(record).split(u'\n');
  EXPECT_EQ(lines.value(4), "Esercizio : " + QString(22, u'e'));
  // 12 label characters plus a 10-character field make 22, the same width as the exercise line.
  EXPECT_EQ(lines.value(5), "Punti     :  214748364");
  EXPECT_EQ(lines.value(6), "Errori    :  123456   ");
}
