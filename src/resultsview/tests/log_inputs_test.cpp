// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's program finds the class by itself: the data-folder file of
// the folder it starts from, then the account's own, then the school's,
// then the folder opened last; the first that names a folder wins.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "results/tests/QtPrinters.h"
#include "results/tests/TestFiles.h"
#include "resultsview/LogInputs.h"

using namespace zembrolle;
using namespace zembrolle::testing;

TEST(ClassFolder, TheFirstPlaceThatNamesAFolderWins) {
  QTemporaryDir dir;
  for (const char* folder : {"start", "home", "cl-start", "cl-home", "cl-school", "cl-last"})
    ASSERT_TRUE(QDir().mkpath(dir.filePath(folder)));
  const QString start = dir.filePath("start");
  const QString home = dir.filePath("home");
  const QString school = dir.filePath("scuola-percorso.txt");
  const auto line = [&](const char* name) { return (dir.filePath(name) + "/\r\n").toUtf8(); };
  struct Case {
    const char* what;
    bool inStart, inHome, inSchool, last;
    const char* found;
  };
  const Case cases[] = {
      {"the start folder's file first", true, true, true, true, "cl-start"},
      {"then the account's home", false, true, true, true, "cl-home"},
      {"then the school's", false, false, true, true, "cl-school"},
      {"then the folder opened last", false, false, false, true, "cl-last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(start + "/percorso.txt");
    QFile::remove(home + "/percorso.txt");
    QFile::remove(school);
    if (c.inStart) {
      ASSERT_TRUE(writeBytes(start + "/percorso.txt", line("cl-start")));
    }
    if (c.inHome) {
      ASSERT_TRUE(writeBytes(home + "/percorso.txt", line("cl-home")));
    }
    if (c.inSchool) {
      ASSERT_TRUE(writeBytes(school, line("cl-school")));
    }
    const ClassFolderPlaces places{start, home, school, c.last ? dir.filePath("cl-last") : QString()};
    EXPECT_EQ(QDir::cleanPath(classFolder(places)), QDir::cleanPath(dir.filePath(c.found)));
  }
  // A folder opened last that is gone is passed over.
  QFile::remove(start + "/percorso.txt");
  QFile::remove(home + "/percorso.txt");
  QFile::remove(school);
  const ClassFolderPlaces gone{start, home, school, dir.filePath("cl-gone")};
  EXPECT_NE(QDir::cleanPath(classFolder(gone)), QDir::cleanPath(dir.filePath("cl-gone")));
}
