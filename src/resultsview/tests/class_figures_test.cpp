// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class view: rounds of one pupil are grouped whatever the blanks and
// capitals of the name, the row shows the latest spelling, and the figures
// are those of the rounds the filter lets through.
#include <gtest/gtest.h>

#include "content/Levels.h"
#include "resultsview/ClassFigures.h"
#include "resultsview/LevelName.h"
#include "results/CsvLogFormat.h"
#include "results/tests/QtPrinters.h"

using namespace zembrolle;

namespace {

QList<LoggedRound> roundsOf(std::initializer_list<const char*> lines) {
  QList<LoggedRound> rounds;
  for (const char* line : lines) {
    ReadLine read = readCsvLogLine(line);
    EXPECT_EQ(read.kind, LineKind::Round) << line;
    rounds.append(read.round);
  }
  return rounds;
}

// A small class: Rossi Mario under three spellings, Bianchi Luca, Àlvaro.
ResultsBook fixtureBook() {
  ResultsBook book;
  book.add(roundsOf({
      "rossi mario;Liv.1 - a; 100; 4;06-10-2024 09:00:00; 40",
      "Bianchi Luca;Liv.2 - b; 50; 1;06-10-2024 09:05:00; 40",
      "  Rossi   Mario ;Liv.3 - c; 300; 2;06-14-2024 10:00:00; 40",
      "ROSSI MARIO;Liv.2 - b; 201; 3;06-12-2024 10:00:00; 40",
      "Bianchi Luca;Liv.2 - b; 75; 0;06-03-2024 12:00:00; 12",
      "\xC0lvaro;Liv.18 - z; 10; 9;06-14-2024 08:00:00; 5",
  }));
  return book;
}

}  // namespace

TEST(ResultsBook, GroupsRoundsByNameIgnoringBlanksAndCase) {
  // Names equal after trimming, collapsing blanks and ignoring case are one
  // pupil, shown with the spelling of the latest round (not the last read).
  const ResultsBook book = fixtureBook();
  ASSERT_EQ(book.pupils().size(), 3u);
  const Pupil& rossi = book.pupils()[static_cast<std::size_t>(book.pupilIndex(pupilKey("Rossi Mario")))];
  EXPECT_EQ(rossi.name, "Rossi Mario");
  EXPECT_EQ(rossi.rounds, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(pupilKey("\tRossi \t Mario  "), pupilKey("rossi mario"));
  EXPECT_NE(pupilKey("Rossi Maria"), pupilKey("Rossi Mario"));
}

TEST(ResultsBook, ARoundReadTwiceIsKeptOnce) {
  // A computer that could not read back whether a delivery arrived sends
  // it again: the same line, now or in a later reading, is one round; a
  // round that differs in any figure, its second or its name is another.
  ResultsBook book;
  const char* const line = "Rossi Mario;Liv.1 - a; 100; 4;06-10-2024 09:00:00; 40";
  book.add(roundsOf({line, "Bianchi Luca;Liv.2 - b; 50; 1;06-10-2024 09:05:00; 40", line}));
  book.add(roundsOf({line,
                     "Rossi Mario;Liv.1 - a; 100; 4;06-10-2024 09:00:01; 40",
                     "Rossi Mario;Liv.1 - a; 101; 4;06-10-2024 09:00:00; 40",
                     "Rossi Mario;Liv.1 - a; 100; 5;06-10-2024 09:00:00; 40",
                     "Rossi Mario;Liv.1 - a; 100; 4;06-10-2024 09:00:00; 39",
                     "Rossi Mario;Liv.2 - a; 100; 4;06-10-2024 09:00:00; 40",
                     "Rossi Maria;Liv.1 - a; 100; 4;06-10-2024 09:00:00; 40"}));
  EXPECT_EQ(book.rounds().size(), 8u);
  EXPECT_EQ(book.repeatedRounds(), 2);
  const Pupil& rossi = book.pupils()[static_cast<std::size_t>(book.pupilIndex(pupilKey("Rossi Mario")))];
  EXPECT_EQ(rossi.rounds.size(), 6u);
}

TEST(ClassFigures, AreTheFiguresOfTheRoundsTheFilterLetsThrough) {
  // Counting, abandoned rounds, latest round, best points over all rounds,
  // mean points and errors and the highest level over the finished ones,
  // over all rounds, one week, one day and one level; rows sorted by name
  // ignoring case.
  const ResultsBook book = fixtureBook();
  const QDate friday(2024, 6, 14);
  struct Row { const char* name; int rounds; int abandoned; const char* latest; int best;
               const char* meanPoints; const char* meanErrors; int level; };
  const struct { const char* what; RoundFilter filter; std::vector<Row> rows; } cases[] = {
      {"all", periodFilter(Period::All, friday),
       {{"Bianchi Luca", 2, 1, "10/06/2024 09:05:00", 75, "50,0", "1,0", 2},
        {"Rossi Mario", 3, 0, "14/06/2024 10:00:00", 300, "200,3", "3,0", 3},
        {"\u00C0lvaro", 1, 1, "14/06/2024 08:00:00", 10, "", "", 0}}},
      {"this week", periodFilter(Period::ThisWeek, friday),
       {{"Bianchi Luca", 1, 0, "10/06/2024 09:05:00", 50, "50,0", "1,0", 2},
        {"Rossi Mario", 3, 0, "14/06/2024 10:00:00", 300, "200,3", "3,0", 3},
        {"\u00C0lvaro", 1, 1, "14/06/2024 08:00:00", 10, "", "", 0}}},
      {"today", periodFilter(Period::Today, friday),
       {{"Rossi Mario", 1, 0, "14/06/2024 10:00:00", 300, "300,0", "2,0", 3},
        {"\u00C0lvaro", 1, 1, "14/06/2024 08:00:00", 10, "", "", 0}}},
      {"level 2", RoundFilter{{}, {}, 2, {}},
       {{"Bianchi Luca", 2, 1, "10/06/2024 09:05:00", 75, "50,0", "1,0", 2},
        {"Rossi Mario", 1, 0, "12/06/2024 10:00:00", 201, "201,0", "3,0", 2}}},
      {"name search", RoundFilter{{}, {}, 0, QStringLiteral("BIANCHI")},
       {{"Bianchi Luca", 2, 1, "10/06/2024 09:05:00", 75, "50,0", "1,0", 2}}},
  };
  for (const auto& c : cases) {
    const std::vector<PupilFigures> rows = classFigures(book, c.filter);
    ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& want = c.rows[i];
      EXPECT_EQ(rows[i].name, QString::fromUtf8(want.name)) << c.what;
      EXPECT_EQ(rows[i].rounds, want.rounds) << c.what << " " << want.name;
      EXPECT_EQ(rows[i].abandoned(), want.abandoned) << c.what << " " << want.name;
      EXPECT_EQ(roundTimeText(rows[i].latest), want.latest) << c.what << " " << want.name;
      EXPECT_EQ(rows[i].bestPoints, want.best) << c.what << " " << want.name;
      EXPECT_EQ(meanText(rows[i].pointsSum, rows[i].finished), want.meanPoints) << c.what << " " << want.name;
      EXPECT_EQ(meanText(rows[i].errorsSum, rows[i].finished), want.meanErrors) << c.what << " " << want.name;
      EXPECT_EQ(rows[i].highestLevel, want.level) << c.what << " " << want.name;
    }
  }
}

TEST(ClassFigures, AnAbandonedRoundReachesNoLevelAndStaysOutOfTheMeans) {
  // A level-18 round left at item 20 of 40 beside finished level-3 rounds:
  // the pupil has reached level 3, the means are those of the level-3
  // rounds, and the round is counted as abandoned. The 40th item is the
  // first that finishes a round.
  ResultsBook book;
  book.add(roundsOf({
      "Rossi Mario;Liv.3 - c; 300; 2;06-10-2024 09:00:00; 40",
      "Rossi Mario;Liv.18 - z; 900; 0;06-11-2024 09:00:00; 20",
      "Rossi Mario;Liv.3 - c; 100; 4;06-12-2024 09:00:00; 40",
      "Rossi Mario;Liv.5 - e; 50; 30;06-13-2024 09:00:00; 39",
  }));
  const PupilFigures figures = pupilFigures(book, 0, RoundFilter{});
  EXPECT_EQ(figures.rounds, 4);
  EXPECT_EQ(figures.finished, 2);
  EXPECT_EQ(figures.abandoned(), 2);
  EXPECT_EQ(figures.highestLevel, 3);
  EXPECT_EQ(meanText(figures.pointsSum, figures.finished), "200,0");
  EXPECT_EQ(meanText(figures.errorsSum, figures.finished), "3,0");
  EXPECT_EQ(summaryCsv({figures}),
            QByteArray("Alunno;Partite;Partite interrotte;Ultima partita;Punti migliori;Punti medi;"
                       "Errori medi;Livello pi\xF9 alto\r\n"
                       "Rossi Mario;4;2;13/06/2024 09:00:00;900;200,0;3,0;3\r\n"));
}

TEST(ClassFigures, WeekStartsOnMondayAndPeriodsAreTitledInItalian) {
  // A week runs from Monday to today; a Monday's week is that day alone;
  // every round is titled with the days of the first and last shown.
  const RoundFilter sunday = periodFilter(Period::ThisWeek, QDate(2024, 6, 16));
  EXPECT_EQ(sunday.from, QDate(2024, 6, 10));
  EXPECT_EQ(periodFilter(Period::ThisWeek, QDate(2024, 6, 10)).from, QDate(2024, 6, 10));
  EXPECT_EQ(periodTitle(Period::ThisWeek, QDate(2024, 6, 16)),
            "Questa settimana, dal 10/06/2024 al 16/06/2024");
  EXPECT_EQ(periodTitle(Period::Today, QDate(2024, 6, 16)), "Oggi, 16/06/2024");
  EXPECT_EQ(periodTitle(Period::All, QDate(2024, 6, 16)), "Tutte le partite");
  EXPECT_EQ(periodTitle(Period::All, QDate(2024, 6, 16), QDate(2024, 6, 3), QDate(2024, 6, 14)),
            "Tutte le partite, dal 03/06/2024 al 14/06/2024");
  EXPECT_EQ(periodTitle(Period::All, QDate(2024, 6, 16), QDate(2024, 6, 14), QDate(2024, 6, 14)),
            "Tutte le partite, del 14/06/2024");
}

TEST(MeanText, HasOneDecimalRoundedHalfAwayFromZero) {
  // Exact halves go away from zero; no "-0,0".
  const struct { qint64 sum; int count; const char* text; } cases[] = {
      {9, 4, "2,3"},  {1, 4, "0,3"},   {1, 8, "0,1"},    {-1, 4, "-0,3"}, {-1, 100, "0,0"},
      {601, 3, "200,3"}, {0, 5, "0,0"}, {7, 1, "7,0"}, {1234567, 1, "1234567,0"}, {5, 0, ""}};
  for (const auto& c : cases) EXPECT_EQ(meanText(c.sum, c.count), c.text) << c.sum << "/" << c.count;
}

TEST(LevelShortName, IsHowEveryExerciseBeginsAndReadsBackAsItsLevel) {
  // The view's short name and the game's catalogue agree, and the log's
  // reader finds the level again in it; a round without a level takes the
  // caller's word for it.
  for (int level = 1; level <= LevelCount; ++level) {
    const QString name = levelShortName(level, QStringLiteral("nessuno"));
    EXPECT_TRUE(QString::fromUtf16(findLevel(level)->text).startsWith(name + QStringLiteral(" - "))) << level;
    EXPECT_EQ(levelOfExercise(name + QStringLiteral(" - x")), level);
  }
  EXPECT_EQ(levelShortName(0, QStringLiteral("Altro")), QStringLiteral("Altro"));
  EXPECT_EQ(levelShortName(0), QString());
}
