// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A standard CSV reader reads the spreadsheet log back as a spreadsheet
// would: one row per round, six fields, every text as the pupil typed it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "TestFiles.h"
#include "results/FileResultsLog.h"

using namespace zembrolle;
using namespace zembrolle::testing;

// Rounds are written through FileResultsLog, then the spreadsheet log is parsed by an external
// Python script whose standard output is a JSON array of rows, header row first.
TEST(CsvReadBack, EveryRoundIsOneRowOfSixFieldsWithItsTextsIntact) {
  // Each record, and the name and exercise a spreadsheet must read back. Line breaks become spaces
  // ("\r\n" gives two). Texts opening with "=", "+", "-" or "@" gain a leading apostrophe. "王" is
  // expected as "?".
  const struct { RoundRecord record; const char* nameRead; const char* exerciseRead; } rows[] = {
      {{"Rossi Mario", "Liv.1 - 1 LETTERA MAIUSCOLA", 1234, 3, 40},
       "Rossi Mario", "Liv.1 - 1 LETTERA MAIUSCOLA"},
      {{"Rossi; Mario", "Liv.18 - a;b", 5, 0, 12}, "Rossi; Mario", "Liv.18 - a;b"},
      {{"O\"Brien \"Bob\"", "\"quoted\"", 0, 1, 2}, "O\"Brien \"Bob\"", "\"quoted\""},
      {{"Bianchi\r\nLuca", "Liv.2\n", 7, 7, 7}, "Bianchi  Luca", "Liv.2 "},
      {{QString::fromUtf8("Nicolò Çà €"), QString::fromUtf8("Liv.5 - è"), 9, 9, 9},
       "Nicolò Çà €", "Liv.5 - è"},
      {{"=HYPERLINK(\"x\";\"y\")", "+1", 1, 1, 1}, "'=HYPERLINK(\"x\";\"y\")", "'+1"},
      {{"@SUM", "-2", -4, 100000, 1}, "'@SUM", "'-2"},
      {{QString::fromUtf8("王 Li"), "", 3, 3, 3}, "? Li", ""},
  };

  QTemporaryDir lab;
  // The data-folder file under lab names lab/Quadernix/, so the log is written there and read back
  // from that folder.
  ASSERT_TRUE(pointDataFolderAt(lab.path(), lab.filePath("Quadernix/")));
  FileResultsLog log({lab.path(), lab.filePath("fallback"), std::chrono::seconds(2)});
  const QDateTime when(QDate(2024, 4, 5), QTime(11, 12, 13));
  // The same fixed clock for every row makes each Data field "04-05-2024 11:12:13", month first.
  for (const auto& row : rows) log.append(row.record, [&] { return when; });

  const QString python = QStandardPaths::findExecutable("python3");
  ASSERT_FALSE(python.isEmpty()) << "python3 is needed to read the log back";
  QProcess reader;
  reader.start(python, {QStringLiteral(RESULTS_CSV_READER), lab.filePath("Quadernix/DatiZemb.csv")});
  ASSERT_TRUE(reader.waitForFinished(60'000));
  // A nonzero exit means the script failed to parse the file; its error output is shown with the
  // failure.
  ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  const QJsonArray read = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();

  // One more row than records, for the header.
  ASSERT_EQ(read.size(), std::size(rows) + 1);
  EXPECT_EQ(read[0].toArray().toVariantList(),
            QVariantList({"Nome alunno", "Esercizio", "Punti-B/m", "Errori", "Data", "Avanzamento"}));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const RoundRecord& record = rows[i].record;
    const QVariantList expected = {QString::fromUtf8(rows[i].nameRead),
                                   QString::fromUtf8(rows[i].exerciseRead),
                                   QString(record.punti < 0 ? "" : " ") + QString::number(record.punti),
                                   " " + QString::number(record.errori),
                                   "04-05-2024 11:12:13",
                                   " " + QString::number(record.avanzamento)};
    EXPECT_EQ(read[qsizetype(i) + 1].toArray().toVariantList(), expected) << "row " << i + 1;
  }
}
