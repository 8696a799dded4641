// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two teachers merging pupils on two computers lose nothing: a save applies
// only its own change to what the file holds then, every open view follows
// the file, each folder's merges stay in that folder's file, and merging a
// pupil moves the whole pupil, also when the name shown is a merged one.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include "results/CsvLogFormat.h"
#include "results/tests/QtPrinters.h"
#include "results/tests/TestFiles.h"
#include "resultsview/MergesFiles.h"
#include "resultsview/ResultsBook.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

PupilMerges mergesOf(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  PupilMerges merges;
  for (const auto& [name, pupil] : pairs) merges.merge(name, pupil);
  return merges;
}

PupilMerges inFile(const QString& path) { return readMergesFile(path).merges; }

}  // namespace

TEST(MergesFiles, TwoViewsSavingLoseNeitherMerge) {
  QTemporaryDir dir;
  const QString log = dir.filePath("DatiZemb.csv");
  const QString file = dir.filePath("ZembNomiUniti.txt");
  ASSERT_TRUE(writeMergesFile(file, mergesOf({{"Mario", "Rossi Mario"}})));
  MergesFiles mine, theirs;
  mine.open({log});
  theirs.open({log});
  ASSERT_TRUE(theirs.merge("Anna", "Verdi Anna"));
  // Saved over what the file holds now, not over what this view read.
  ASSERT_TRUE(mine.merge("Luca", "Bianchi Luca"));
  const PupilMerges all = mergesOf({{"Mario", "Rossi Mario"}, {"Anna", "Verdi Anna"}, {"Luca", "Bianchi Luca"}});
  EXPECT_EQ(inFile(file), all);
  EXPECT_EQ(mine.merges(), all);
  // The other view sees it at its next look at the file; nothing changed
  // since, nothing to regroup.
  EXPECT_TRUE(theirs.refresh());
  EXPECT_EQ(theirs.merges(), all);
  EXPECT_FALSE(theirs.refresh());
  // A name parted in one view is parted for the other too, and only it.
  ASSERT_TRUE(theirs.unmerge("Mario"));
  EXPECT_TRUE(mine.refresh());
  EXPECT_EQ(mine.merges(), mergesOf({{"Anna", "Verdi Anna"}, {"Luca", "Bianchi Luca"}}));
}

TEST(MergesFiles, ManyViewsSavingAtOnceLoseNothing) {
  QTemporaryDir dir;
  const QString log = dir.filePath("DatiZemb.csv");
  constexpr int Views = 4;
  constexpr int Each = 20;
  std::vector<std::thread> views;
  for (int v = 0; v < Views; ++v) {
    views.emplace_back([&, v] {
      MergesFiles view;
      view.open({log});
      for (int i = 0; i < Each; ++i) {
        EXPECT_TRUE(view.merge(QStringLiteral("Nome %1-%2").arg(v).arg(i), QStringLiteral("Alunno %1-%2").arg(v).arg(i)));
      }
    });
  }
  for (std::thread& view : views) view.join();
  EXPECT_EQ(inFile(dir.filePath("ZembNomiUniti.txt")).merges().size(), std::size_t(Views * Each));
}

TEST(MergesFiles, EachFolderKeepsItsOwnMerges) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("3A")));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("3B")));
  const QString fileA = dir.filePath("3A/ZembNomiUniti.txt");
  const QString fileB = dir.filePath("3B/ZembNomiUniti.txt");
  ASSERT_TRUE(writeMergesFile(fileA, mergesOf({{"Mario", "Rossi Mario"}})));
  ASSERT_TRUE(writeMergesFile(fileB, mergesOf({{"Anna", "Verdi Anna"}})));
  MergesFiles view;
  view.open({dir.filePath("3A/DatiZemb.csv"), dir.filePath("3B/DatiZemb.csv")});
  EXPECT_EQ(view.merges(), mergesOf({{"Mario", "Rossi Mario"}, {"Anna", "Verdi Anna"}}));
  // A merge about a pupil of the second folder goes to that folder's file;
  // one about nobody known yet to the first; neither copies the other's.
  ASSERT_TRUE(view.merge("Anna V.", "Verdi Anna"));
  ASSERT_TRUE(view.merge("Luca", "Bianchi Luca"));
  EXPECT_EQ(inFile(fileA), mergesOf({{"Mario", "Rossi Mario"}, {"Luca", "Bianchi Luca"}}));
  EXPECT_EQ(inFile(fileB), mergesOf({{"Anna", "Verdi Anna"}, {"Anna V.", "Verdi Anna"}}));
  ASSERT_TRUE(view.unmerge("Anna"));
  EXPECT_EQ(inFile(fileB), mergesOf({{"Anna V.", "Verdi Anna"}}));
  EXPECT_EQ(inFile(fileA), mergesOf({{"Mario", "Rossi Mario"}, {"Luca", "Bianchi Luca"}}));
}

TEST(MergesFiles, MergingAPupilMovesItsMergedNamesWithIt) {
  // "Mario R." is merged into "Rossi Mario" and played last, so the pupil
  // is shown as "Mario R.": merging that row must move the pupil, not only
  // the name shown.
  ResultsBook book;
  QList<LoggedRound> rounds;
  for (const char* line : {"Rossi Mario;Liv.1 - a; 100; 4;06-10-2024 09:00:00; 40",
                           "Mario R.;Liv.1 - a; 90; 4;06-11-2024 09:00:00; 40",
                           "Bianchi Luca;Liv.1 - a; 80; 4;06-10-2024 09:05:00; 40"}) {
    rounds.append(readCsvLogLine(line).round);
  }
  book.setMerges(mergesOf({{"Mario R.", "Rossi Mario"}}));
  book.add(rounds);
  const int pupil = book.pupilIndex(pupilKey("Rossi Mario"));
  ASSERT_GE(pupil, 0);
  EXPECT_EQ(book.pupils()[std::size_t(pupil)].name, "Mario R.");
  EXPECT_EQ(book.ownName(pupil), "Rossi Mario");

  PupilMerges merges = book.merges();
  ASSERT_TRUE(merges.merge(book.ownName(pupil), "Bianchi Luca"));
  book.setMerges(merges);
  ASSERT_EQ(book.pupils().size(), 1u);
  EXPECT_EQ(book.pupils()[0].rounds.size(), 3u);
}
