// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare media file name is looked for in the folders in order, the current
// directory first; other names are left as they are.
#include <gtest/gtest.h>

#include <QDir>

#include "TestMedia.h"
#include "audio/player/MediaFiles.h"

namespace zembrolle {
namespace {

TEST(MediaFiles, TheFirstFolderHoldingTheFileWins) {
  test::MediaFolder first, second;
  first.write("both.mid", {1});
  second.write("both.mid", {2});
  second.write("second.wav", {3});
  const QStringList folders = {first.folder(), second.folder()};

  struct Case {
    QString name;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"both.mid", first.path("both.mid")},
      {"second.wav", second.path("second.wav")},
      {"nowhere.mid", "nowhere.mid"},
      {second.path("second.wav"), second.path("second.wav")},
      {"sub/both.mid", "sub/both.mid"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findMediaFile(c.name, folders), c.expected) << c.name.toStdString();
  }
}

TEST(MediaFiles, CurrentDirectoryComesBeforeTheProgramsFolders) {
  test::MediaFolder folder;
  test::CurrentFolder here(folder.folder());
  const QStringList folders = mediaFolders();
  ASSERT_FALSE(folders.isEmpty());
  EXPECT_EQ(QDir(folders.front()).canonicalPath(), QDir(folder.folder()).canonicalPath());
  EXPECT_GE(folders.size(), 3);
}

}  // namespace
}  // namespace zembrolle
