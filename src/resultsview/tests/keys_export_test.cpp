// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "--export-keys" writes every pupil's figures at every key byte for byte
// as a spreadsheet reads them, the teacher's merges applied, and fails with
// one line, writing nothing, when it cannot read what it was given or write
// where it was told.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "results/tests/QtPrinters.h"
#include "results/tests/TestFiles.h"
#include "resultsview/KeysExportCommand.h"
#include "results/CsvLogFormat.h"
#include "resultsview/tests/DetailRounds.h"

using namespace zembrolle;
using namespace zembrolle::testing;
using Outcome = ItemRecord::Outcome;

namespace {

// Column header that opens every exported table, fields split by semicolons and the line ended by
// CR LF; an empty log yields this line alone.
constexpr char Header[] = "Alunno;Carattere;Attesi;Giusti;Mancati;Errori;Tempo medio (ms)\r\n";

// Two rounds of one pupil whose names differ only in case and word order, so the table shows them
// as one pupil under the second round's spelling. The small and capital accented letters land on
// one row, where mean times of 250 and 351 ms give 300.5, written as 301.
QByteArray rossi() {
  return detailRows({"r1", "Rossi Mario", "Liv.10 - speciali", at("2026-03-02T10:00:00"), false,
                     {item("a;", Outcome::Colpito, {typed(300), typed(500, ",")}),
                      item("\"=", Outcome::Atterrato, {untyped("2"), notReached()}),
                      item(u"è"_qs, Outcome::Colpito, {typed(250)})}}) +
         detailRows({"r2", "mario rossi", "Liv.10 - speciali", at("2026-03-03T10:00:00"), false,
                     {item(u"È"_qs, Outcome::Colpito, {typed(351, "e")})}});
}

// A name opening with '=' and holding a quote and a semicolon, plus a round under a second name;
// they stay two pupils unless a merges file joins them. The missed '=' adds an expected key and a
// miss but no time, so merged the row reads 2 expected, 1 right, 1 missed, 1 error and a mean of
// 1000 over the one timed hit.
QByteArray verdi() {
  return detailRows({"r3", "=Ver\"di; Anna", "Liv.10 - speciali", at("2026-03-05T10:00:00"), false,
                     {item("=", Outcome::Colpito, {typed(1000, "0")})}}) +
         detailRows({"r4", "anna", "Liv.10 - speciali", at("2026-03-04T10:00:00"), false,
                     {item("=", Outcome::Atterrato, {untyped()})}});
}

struct ExportRun {
  int exitCode;
  QString errors;
};

// Calls exportKeys directly, with dir as the folder that relative inputs are read from, and
// captures what it reports in a string so each case can compare it whole.
ExportRun exportIn(const QString& dir, const QString& out, const QStringList& inputs) {
  QString errors;
  QTextStream stream(&errors);
  const int code = exportKeys(out, inputs, stream, dir);
  return {code, errors};
}

}  // namespace

TEST(ExportKeys, WritesTheTableByteForByte) {
  struct Case {
    const char* what;
    QByteArray log;
    QByteArray merges;  // none when empty
    QByteArray table;
    QString errors;
  };
  // In the expected bytes a field with a semicolon or a quote is enclosed in quotes with inner
  // quotes doubled, and a leading '=' gets an apostrophe before it, in the name as in the
  // character column.
  const Case cases[] = {
      {"a hostile name, quoted characters, accents, rounding, word order and a merge",
       detailLogHeader() + rossi() + verdi(), "anna\t=Ver\"di; Anna\r\n",
       QByteArray(Header) +
           "\"'=Ver\"\"di; Anna\";'=;2;1;1;1;1000\r\n"
           "mario rossi;\"\"\"\";1;0;1;1;\r\n"
           "mario rossi;\";\";1;1;0;1;500\r\n"
           "mario rossi;A;1;1;0;0;300\r\n"
           "mario rossi;\xC8;2;2;0;1;301\r\n",
       "Righe non lette: 0\n"},
      {"without the merge, two pupils; lines that hold no row are counted",
       verdi() + "not a row\r\n" + detailLogHeader(), {},
       QByteArray(Header) +
           "\"'=Ver\"\"di; Anna\";'=;1;1;0;1;1000\r\n"
           "anna;'=;1;0;1;0;\r\n",
       "Righe non lette: 1\n"},
      {"an empty log: the header alone", {}, {}, QByteArray(Header), "Righe non lette: 0\n"},
      {"a merges file with a bad line says so", verdi(), "anna\t=Ver\"di; Anna\r\nsolo un nome\r\n",
       QByteArray(Header) + "\"'=Ver\"\"di; Anna\";'=;2;1;1;1;1000\r\n",
       "Righe non lette: 0\nRighe non lette in ZembNomiUniti.txt: 1\n"},
  };
  // Each case gets a fresh temporary folder, so no log or merges file of one case leaks into the
  // next.
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(writeBytes(dir.filePath("lab/DatiZembDettaglio.csv"), c.log));
    if (!c.merges.isEmpty()) {
      ASSERT_TRUE(writeBytes(dir.filePath("lab/ZembNomiUniti.txt"), c.merges));
    }
    const ExportRun run = exportIn(dir.path(), dir.filePath("tasti.csv"), {"lab"});
    EXPECT_EQ(run.exitCode, 0) << c.what;
    EXPECT_EQ(run.errors, c.errors) << c.what;
    EXPECT_EQ(readBytes(dir.filePath("tasti.csv")), c.table) << c.what;
  }
}

TEST(ExportKeys, FailsWithOneLineAndWritesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("lab/DatiZembDettaglio.csv"), verdi()));
  // A folder under the merges file's name makes that file unreadable while the log beside it stays
  // good.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("rotto/ZembNomiUniti.txt")));
  ASSERT_TRUE(writeBytes(dir.filePath("rotto/DatiZembDettaglio.csv"), verdi()));
  QDir().mkpath(dir.filePath("vuota"));
  // The other log format, given where the detailed one is expected, so a file with no key rows
  // must be refused rather than exported empty.
  ASSERT_TRUE(writeBytes(dir.filePath("lab/DatiZemb.csv"),
                         csvLogHeader() + "Verdi Anna;Liv.10 - speciali; 40; 2;03-05-2026 10:00:00; 40\r\n"));
  struct Case {
    const char* what;
    QString out;
    QStringList inputs;
    QString errors;
  };
  const Case cases[] = {
      {"a log missing beside a good one", "t.csv", {"lab", "vuota"},
       "Non posso leggere il registro dettagliato: " + dir.filePath("vuota/DatiZembDettaglio.csv") + "\n"},
      {"a folder for FILE", "lab", {"lab"}, "Non posso scrivere " + dir.filePath("lab") + ": "},
      {"a merges file that cannot be read", "t.csv", {"rotto"},
       "Non posso leggere i nomi uniti: " + dir.filePath("rotto/ZembNomiUniti.txt") + "\n"},
      {"the spreadsheet log given by mistake, beside a good one", "t.csv", {"lab", "lab/DatiZemb.csv"},
       "Non è il registro dettagliato (DatiZembDettaglio.csv), nessuna riga dei tasti: " +
           dir.filePath("lab/DatiZemb.csv") + "\n"},
  };
  for (const Case& c : cases) {
    const ExportRun run = exportIn(dir.path(), dir.filePath(c.out), c.inputs);
    EXPECT_EQ(run.exitCode, 1) << c.what;
    // Only the start is compared: after the path, the failure to write carries a reason from the
    // system.
    EXPECT_TRUE(run.errors.startsWith(c.errors)) << c.what << ": " << run.errors.toStdString();
    EXPECT_EQ(run.errors.count(u'\n'), 1) << c.what;
    // No case leaves the output file behind, even when an earlier input was read fine.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("t.csv"))) << c.what;
  }
}

TEST(ExportKeys, TheProgramReadsTheDataFolderWithoutArguments) {
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("dati/DatiZembDettaglio.csv"), verdi()));
  // The program, started without inputs, reads the detailed log from the folder set here; without
  // FILE it exits with 2 and prints its usage.
  ASSERT_TRUE(pointDataFolderAt(dir.path(), dir.filePath("dati/")));
  QProcess program;
  program.setWorkingDirectory(dir.path());
  program.start(QStringLiteral(RESULTS_VIEW_PROGRAM), {"--export-keys", "tasti.csv"});
  ASSERT_TRUE(program.waitForFinished(60'000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_EQ(readBytes(dir.filePath("tasti.csv")),
            QByteArray(Header) + "\"'=Ver\"\"di; Anna\";'=;1;1;0;1;1000\r\nanna;'=;1;0;1;0;\r\n");

  program.start(QStringLiteral(RESULTS_VIEW_PROGRAM), {"--export-keys"});
  ASSERT_TRUE(program.waitForFinished(60'000));
  EXPECT_EQ(program.exitCode(), 2);
  EXPECT_TRUE(program.readAllStandardError().startsWith("Uso: zembrolle-risultati --export-keys FILE"));
}
