// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One name, one pupil: names that differ in case, blanks or word order
// share a key; the teacher's merges follow chains, refuse loops, survive a
// round trip through their file and any hostile line in it, and group the
// rounds of the results book.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "results/tests/QtPrinters.h"
#include "results/tests/TestFiles.h"
#include "resultsview/PupilNames.h"
#include "resultsview/ResultsBook.h"

using namespace zembrolle;
using namespace zembrolle::testing;

// pupilKey lowercases, trims, folds every run of spaces, tabs and carriage returns into one space
// and sorts the words. So "De Luca Anna Maria" keys to "anna de luca maria", and a name of blanks
// only keys to an empty string.
TEST(PupilKey, GroupsNamesDifferingInCaseBlanksOrWordOrder) {
  struct Case {
    QString name;
    QString key;
  };
  const Case cases[] = {
      {"mario rossi", "mario rossi"},
      {"Rossi Mario", "mario rossi"},
      {"ROSSI  MARIO ", "mario rossi"},
      {"\tRossi \t Mario\r", "mario rossi"},
      {"De Luca Anna Maria", "anna de luca maria"},
      {"NICOLÒ", "nicolò"},  // accents are kept: "Nicolo" may be another pupil
      {"Rossi Maria", "maria rossi"},
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pupilKey(c.name), c.key) << c.name.toStdString();
}

// pupilOf keys the name and follows merges to the end of a chain. Here "mario" leads to "rossi
// mario", which leads to "rossi mario luigi", so both return "luigi mario rossi"; a name never
// merged returns its own key.
TEST(PupilMerges, FollowsChainsAndRefusesLoops) {
  PupilMerges merges;
  EXPECT_TRUE(merges.merge("mario", "Rossi Mario"));
  EXPECT_TRUE(merges.merge("Rossi Mario", "Rossi Mario Luigi"));
  EXPECT_EQ(merges.pupilOf("mario"), "luigi mario rossi");
  EXPECT_EQ(merges.pupilOf("mario rossi"), "luigi mario rossi");
  EXPECT_EQ(merges.pupilOf("anna"), "anna");
  // Already one pupil: closing the loop would change nothing.
  EXPECT_FALSE(merges.merge("Rossi Mario Luigi", "MARIO"));
  // merge returns false when both names already lead to one pupil, here two spellings sharing a
  // key.
  EXPECT_FALSE(merges.merge("Mario Rossi", "rossi mario"));
  // A name merged again goes where the teacher last said.
  EXPECT_TRUE(merges.merge("mario", "Bianchi Mario"));
  // A second merge of a name replaces its target, so "mario" no longer follows the old chain.
  EXPECT_EQ(merges.pupilOf("mario"), "bianchi mario");
  // unmerge keys its argument, so " MARIO " removes the merge stored for "mario"; repeating it
  // finds nothing and returns false.
  EXPECT_TRUE(merges.unmerge(" MARIO "));
  EXPECT_EQ(merges.pupilOf("mario"), "mario");
  EXPECT_FALSE(merges.unmerge("mario"));
}

TEST(MergesFile, RoundTripsThroughItsFile) {
  QTemporaryDir dir;
  PupilMerges merges;
  merges.merge("mario", "Rossi  Mario");
  merges.merge("Nicolò", "=Verdi; \"Nico\"");
  merges.merge("#anna", "Bianchi Anna");
  const QString path = mergesFileIn(dir.path());
  ASSERT_TRUE(writeMergesFile(path, merges));
  // The file is UTF-8 with CRLF ends under a tab-separated header. The doubled blank in the target
  // is written single, while case, "=", semicolons, quotes and a leading "#" are kept as typed.
  EXPECT_EQ(readBytes(path),
            "Nome scritto\tAlunno\r\n"
            "mario\tRossi Mario\r\n"
            "Nicol\xC3\xB2\t=Verdi; \"Nico\"\r\n"
            "#anna\tBianchi Anna\r\n");
  const MergesRead read = readMergesFile(path);
  EXPECT_EQ(read.badLines, 0);
  EXPECT_TRUE(read.unreadable.isEmpty());
  EXPECT_EQ(read.merges, merges);
  // Written again in place: no temporary file is left beside it.
  ASSERT_TRUE(writeMergesFile(path, read.merges));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{MergesFileName});
}

TEST(MergesFile, SkipsAndCountsEveryLineThatIsNoMerge) {
  struct Case {
    const char* what;
    QByteArray bytes;
    std::vector<PupilMerges::Merge> merges;
    int badLines;
  };
  // A line counts as a merge only with exactly one tab and text on both sides. A BOM and the
  // header are skipped only at the file's start. Lines that are not UTF-8, lines or names over the
  // length limits, a merge closing a loop and a repeated merge are each counted as bad; a last
  // line without an end is still read.
  const Case cases[] = {
      {"header, blank lines, LF ends, a BOM", "\xEF\xBB\xBFNome scritto\tAlunno\n\n  \r\nmario\tRossi Mario\n",
       {{"mario", "Rossi Mario"}}, 0},
      {"no tab, two tabs, an empty side",
       "mario Rossi Mario\r\na\tb\tc\r\n\tRossi\r\nmario\t \r\nluca\tBianchi Luca\r\n",
       {{"luca", "Bianchi Luca"}}, 4},
      {"not UTF-8", "Nicol\xF2\tVerdi Nicol\xF2\r\nanna\tVerdi Anna", {{"anna", "Verdi Anna"}}, 1},
      {"a NUL inside a name is a character like another", QByteArray("ma\0rio\tRossi\r\n", 14),
       {{QString::fromUtf8("ma\0rio", 6), "Rossi"}}, 0},
      {"a chain, then the line closing a loop, then a repeat",
       "a\tb\r\nb\tc\r\nc\ta\r\na\tb\r\n", {{"a", "b"}, {"b", "c"}}, 2},
      {"a line far too long, a name too long", "x\t" + QByteArray(5000, 'y') + "\r\nx\t" +
       QByteArray(201, 'y') + "\r\nanna\tVerdi Anna\r\n", {{"anna", "Verdi Anna"}}, 2},
      {"U+FEFF opening a line past the file's start is part of the name",
       "\xEF\xBB\xBFmario\tRossi\r\n\xEF\xBB\xBF" "anna\tVerdi\r\n", {{"mario", "Rossi"}, {u"\uFEFFanna"_qs, "Verdi"}}, 0},
      {"the header's words past the first line are a merge", "mario\tRossi\r\nNome scritto\tAlunno\r\n",
       {{"mario", "Rossi"}, {"Nome scritto", "Alunno"}}, 0},
  };
  for (const Case& c : cases) {
    const MergesRead read = readMergesBytes(c.bytes);
    EXPECT_EQ(read.merges.merges(), c.merges) << c.what;
    EXPECT_EQ(read.badLines, c.badLines) << c.what;
  }
}

// Every line here is a well-formed merge of its own name, yet reading stops after some thousands
// and badLines is 1, so the stop is counted once.
TEST(MergesFile, AHugeFileIsReadOnlyAsFarAsAClassCouldNeed) {
  QByteArray bytes;
  while (bytes.size() < 3 * (1 << 20)) bytes += "nome" + QByteArray::number(bytes.size()) + "\talunno\r\n";
  const MergesRead read = readMergesBytes(bytes);
  EXPECT_EQ(read.badLines, 1);
  EXPECT_GT(read.merges.merges().size(), 10'000u);
  EXPECT_LT(read.merges.merges().size(), 100'000u);
}

// mergesFileIn finds the file whatever the capitals of its name. A missing file gives no merges
// and no unreadable entry.
TEST(MergesFile, FoundWhateverItsCapitalsAndNeverReadFromAPipe) {
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("zembnomiuniti.TXT"), "mario\tRossi Mario\r\n"));
  EXPECT_EQ(mergesFileIn(dir.path()), dir.filePath("zembnomiuniti.TXT"));
  EXPECT_EQ(readMergesFile(mergesFileIn(dir.path())).merges.pupilOf("mario"), "mario rossi");
  // No file: no merges, nothing wrong.
  const MergesRead none = readMergesFile(dir.filePath("altro/ZembNomiUniti.txt"));
  EXPECT_TRUE(none.merges.isEmpty() && none.unreadable.isEmpty());
#ifdef Q_OS_UNIX
  const QString fifo = dir.filePath("fifo/ZembNomiUniti.txt");
  QDir().mkpath(dir.filePath("fifo"));
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  // A FIFO is reported unreadable instead of opened, since opening one with no writer would wait.
  EXPECT_EQ(readMergesFile(fifo).unreadable, QStringList{fifo});
#endif
}

// Two logs share folder "a", yet "mario" comes once, so each folder's file is read once. Merges
// follow the order in which folders first appear, and bad lines add up across files.
TEST(MergesFile, MergesOfEveryFolderOfTheLogsApply) {
  QTemporaryDir dir;
  ASSERT_TRUE(writeBytes(dir.filePath("a/ZembNomiUniti.txt"), "mario\tRossi Mario\r\n"));
  ASSERT_TRUE(writeBytes(dir.filePath("b/ZembNomiUniti.txt"), "anna\tVerdi Anna\r\nbad line\r\n"));
  const MergesRead read =
      mergesBesideLogs({dir.filePath("a/DatiZemb.csv"), dir.filePath("b/x.csv"), dir.filePath("a/y.csv")});
  EXPECT_EQ(read.merges.merges(),
            (std::vector<PupilMerges::Merge>{{"mario", "Rossi Mario"}, {"anna", "Verdi Anna"}}));
  EXPECT_EQ(read.badLines, 1);
}

TEST(ResultsBook, GroupsByWordOrderAndByTheTeachersMerges) {
  auto round = [](const char* name, const char* when) {
    LoggedRound r;
    r.nomeAlunno = QString::fromUtf8(name);
    r.quando = QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate);
    return r;
  };
  ResultsBook book;
  // Rounds are grouped by pupilKey, so "Rossi Mario" and "mario  rossi" form pupil 0, whose rounds
  // are indexes in the order added.
  book.add({round("Rossi Mario", "2026-03-01T10:00:00"), round("mario  rossi", "2026-03-02T10:00:00"),
            round("Mario", "2026-03-03T10:00:00"), round("Verdi Anna", "2026-03-04T10:00:00")});
  ASSERT_EQ(book.pupils().size(), 3u);
  EXPECT_EQ(book.pupils()[0].rounds, (std::vector<int>{0, 1}));

  PupilMerges merges;
  merges.merge("Mario", "Rossi Mario");
  // setMerges regroups the rounds already added: "Mario" joins Rossi, leaving two pupils.
  book.setMerges(merges);
  ASSERT_EQ(book.pupils().size(), 2u);
  // pupilIndex takes a key, not a spelling as typed.
  const Pupil& rossi = book.pupils()[static_cast<std::size_t>(book.pupilIndex("mario rossi"))];
  EXPECT_EQ(rossi.rounds, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rossi.name, "Mario");  // the latest round's spelling
  // Rounds added later are grouped the same way.
  book.add({round("MARIO", "2026-03-05T10:00:00")});
  EXPECT_EQ(book.pupils().size(), 2u);
  // Clearing the merges splits the rounds back into three pupils.
  book.setMerges({});
  EXPECT_EQ(book.pupils().size(), 3u);
}
