// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "--export-summary" writes the class view of every round of the logs it is
// given, byte for byte as a spreadsheet expects it, and fails with one line
// on standard error when it has nothing to read. "--pdf" writes the report:
// the period and its days in the title, every pupil's row, the first
// pupil's charts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "results/tests/QtPrinters.h"
#include "results/tests/TestFiles.h"

using namespace zembrolle::testing;

namespace {

struct ProgramRun {
  int exitCode;
  QByteArray errors;
};

ProgramRun runProgram(const QString& workDir, const QStringList& args) {
  QProcess program;
  program.setWorkingDirectory(workDir);
  // Qt complains on standard error when the session has no runtime folder.
  static const QTemporaryDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(RESULTS_VIEW_PROGRAM), args);
  if (!program.waitForFinished(60'000)) return {-1, "did not finish"};
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          program.readAllStandardError()};
}

// The text of a PDF file, its runs of blanks and line ends made one blank.
QString pdfText(const QString& path, const QStringList& options = {}) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
  if (!text.waitForFinished(60'000) || text.exitCode() != 0) return {};
  return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

}  // namespace

TEST(ExportSummary, WritesOneRowPerPupilOfEveryLogGiven) {
  // Two logs (a file and a folder), quoted and plain lines, a repeated
  // header and a line that holds no round: the expected bytes follow the
  // rules by hand.
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("lab/DatiZemb.csv"),
      "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n"
      "Rossi Mario;Liv.1 - 1 LETTERA MAIUSCOLA; 120; 3;06-10-2024 09:00:00; 40\r\n"
      "\"Verdi; Anna\";Liv.4 - 2 Lettere minuscole; 80; 5;06-11-2024 10:15:00; 40\r\n"
      "questa riga non \xE8 una partita\r\n"
      "ROSSI  MARIO;Liv.3 - 2 LETTERE MAIUSCOLE; 95; 0;06-12-2024 11:30:05; 40\r\n"
      "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n"
      "'=Nicol\xF2;Liv.2 - 1 Lettera minuscola; 7; 12;06-12-2024 12:00:00; 9\r\n"
      "Verdi; Anna;Liv.5 - 3 LETTERE MAIUSCOLE; 101; 2;06-13-2024 08:00:00; 40\n"));
  ASSERT_TRUE(writeBytes(dir.filePath("usb.csv"),
      "Rossi Mario;Liv.2 - 1 Lettera minuscola; 130; 1;06-09-2024 15:00:00; 40"));

  const ProgramRun run = runProgram(dir.path(), {"--export-summary", "riepilogo.csv", "lab", "usb.csv"});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(readBytes(dir.filePath("riepilogo.csv")),
            QByteArray("Alunno;Partite;Partite interrotte;Ultima partita;Punti migliori;Punti medi;"
                       "Errori medi;Livello pi\xF9 alto\r\n"
                       "'=Nicol\xF2;1;1;12/06/2024 12:00:00;7;;;\r\n"
                       "ROSSI MARIO;3;0;12/06/2024 11:30:05;130;115,0;1,3;3\r\n"
                       "\"Verdi; Anna\";2;0;13/06/2024 08:00:00;101;90,5;3,5;5\r\n"));
  EXPECT_EQ(run.errors, "Righe non lette: 1\n");
}

TEST(ExportSummary, ReadsTheFolderTheDataFolderFileNamesByDefault) {
  // Without inputs the log is found as the game finds it.
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("percorso.txt"), "Quadernix/\r\n"));
  ASSERT_TRUE(writeBytes(dir.filePath("Quadernix/DatiZemb.csv"),
                        "Bianchi;Liv.1 - a; 10; 1;01-02-2024 03:04:05; 40\r\n"));
  const ProgramRun run = runProgram(dir.path(), {"--export-summary", "out.csv"});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(readBytes(dir.filePath("out.csv")),
            QByteArray("Alunno;Partite;Partite interrotte;Ultima partita;Punti migliori;Punti medi;"
                       "Errori medi;Livello pi\xF9 alto\r\n"
                       "Bianchi;1;0;02/01/2024 03:04:05;10;10,0;1,0;1\r\n"));
}

TEST(ExportSummary, FailsWithOneLineWhenNothingCanBeRead) {
  // No readable input, or an output that cannot be written: non-zero exit,
  // one line on standard error, no output file.
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("empty/readme.txt"), "x"));
  ASSERT_TRUE(writeBytes(dir.filePath("ok.csv"), "Bianchi;Liv.1 - a; 10; 1;01-02-2024 03:04:05; 40\r\n"));
  const struct { const char* what; QStringList args; } cases[] = {
      {"missing file", {"--export-summary", "out.csv", "manca.csv"}},
      {"folder without a log", {"--export-summary", "out.csv", "empty"}},
      {"no file to write to", {"--export-summary", "no/such/folder/out.csv", "ok.csv"}},
      {"no file named", {"--export-summary"}},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(dir.path(), c.args);
    EXPECT_NE(run.exitCode, 0) << c.what;
    EXPECT_EQ(run.errors.count('\n'), 1) << c.what << ": " << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.csv"))) << c.what;
  }
}

TEST(ReportPdf, HoldsTheTitledClassTableAndTheFirstPupilsCharts) {
  // The class table in name order, each row with its figures, under a title
  // naming the days of the first and last round; then a page for the first
  // pupil with the charts. A name that looks like markup is printed as typed.
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("lab/DatiZemb.csv"),
      "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n"
      "Rossi Mario;Liv.1 - 1 LETTERA MAIUSCOLA; 100; 4;06-10-2024 09:00:00; 40\r\n"
      "Bianchi Luca;Liv.2 - 1 Lettera minuscola; 50; 1;06-10-2024 09:05:00; 40\r\n"
      "rossi  mario;Liv.3 - 2 LETTERE MAIUSCOLE; 300; 2;06-14-2024 10:00:00; 40\r\n"
      "Bianchi Luca;Liv.2 - 1 Lettera minuscola; 75; 0;06-03-2024 12:00:00; 12\r\n"
      "<b>Neri</b> & Co;Liv.18 - z; 10; 9;06-12-2024 08:00:00; 5\r\n"));
  const QString pdf = dir.filePath("report.pdf");
  const ProgramRun run = runProgram(dir.path(), {"--pdf", pdf, "lab"});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QString text = pdfText(pdf);
  ASSERT_FALSE(text.isEmpty()) << "no text in " << pdf.toStdString();
  EXPECT_TRUE(text.startsWith("Risultati della classe: Tutte le partite, dal 03/06/2024 al 14/06/2024"))
      << text.toStdString();
  const char* rows[] = {
      // Left at item 5: no mean, no level reached.
      "<b>Neri</b> & Co 1 1 12/06/2024 08:00:00 10 Bianchi",
      "Bianchi Luca 2 1 10/06/2024 09:05:00 75 50,0 1,0 Liv.2",
      "rossi mario 2 0 14/06/2024 10:00:00 300 200,0 3,0 Liv.3",  // the latest spelling
  };
  qsizetype previous = -1;
  for (const char* row : rows) {
    const qsizetype at = text.indexOf(QString::fromUtf8(row));
    EXPECT_GT(at, previous) << "row '" << row << "' missing or out of order in: " << text.toStdString();
    previous = at;
  }
  // The charts' page: the pupil first in the table.
  const QString last = pdfText(pdf, {"-f", "2", "-l", "2"});
  EXPECT_TRUE(last.startsWith("<b>Neri</b> & Co: 1 partita")) << last.toStdString();
}

TEST(ReportPdf, FailsWithOneLineWhenNothingCanBeRead) {
  // As for the summary: no readable input, or a file that cannot be written.
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("ok.csv"), "Bianchi;Liv.1 - a; 10; 1;01-02-2024 03:04:05; 40\r\n"));
  const struct { const char* what; QStringList args; } cases[] = {
      {"missing file", {"--pdf", "out.pdf", "manca.csv"}},
      {"no file to write to", {"--pdf", "no/such/folder/out.pdf", "ok.csv"}},
      {"no file named", {"--pdf"}},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(dir.path(), c.args);
    EXPECT_NE(run.exitCode, 0) << c.what;
    EXPECT_EQ(run.errors.count('\n'), 1) << c.what << ": " << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf"))) << c.what;
  }
}
