// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The school-wide data folder: a usable absolute folder in the system file
// is what new data-folder files get; anything else leaves the built-in
// default, so a bad system file never makes a bad data-folder file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "results/DataFolder.h"
#include "results/SystemDataFolder.h"
#include "QtPrinters.h"
#include "TestFiles.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

struct ContentCase {
  const char* what;
  QByteArray bytes;
  std::optional<QString> folder;
};

}  // namespace

TEST(SystemDataFolder, FileContentsGiveAFolderOnlyWhenUsable) {
  const QString tooLong = "/" + QString(5000, u'a') + "/";
  const ContentCase rows[] = {
      {"plain line", "/srv/zembrolle/dati/\n", "/srv/zembrolle/dati/"},
      {"CR LF, separator forgotten", "/srv/dati\r\n", "/srv/dati/"},
      {"no line end", "/srv/dati/", "/srv/dati/"},
      {"byte-order mark and blanks", "\xEF\xBB\xBF  /srv/dati/ \t\r\n", "/srv/dati/"},
      {"comments and blank lines first", "# lab 2\n\n  # shared\r\n/mnt/aula/\n", "/mnt/aula/"},
      {"only the first line counts", "/srv/uno/\n/srv/due/\n", "/srv/uno/"},
      {"spaces inside the folder", "/srv/classe 3A/\n", "/srv/classe 3A/"},
      {"8-bit set", "/srv/cart\xE8/\r\n", QString::fromUtf8("/srv/cartè/")},
      {"UTF-8", "/srv/cart\xC3\xA8/\n", QString::fromUtf8("/srv/cartè/")},
      {"empty", "", std::nullopt},
      {"blank lines only", "\r\n  \n\t\n", std::nullopt},
      {"comments only", "# /srv/dati/\n", std::nullopt},
      {"relative folder", "dati/\n", std::nullopt},
      {"home shorthand, not expanded", "~/Quadernix/\n", std::nullopt},
      {"NUL inside", QByteArray("/srv/\0dati/\n", 12), std::nullopt},
      {"control character inside", "/srv/da\x1bti/\n", std::nullopt},
      {"tab inside", "/srv/da\tti/\n", std::nullopt},
      {"longer than any folder", tooLong.toUtf8() + "\n", std::nullopt},
      {"line beyond the bytes read", QByteArray(70 * 1024, '\n') + "/srv/dati/\n", std::nullopt},
#ifdef Q_OS_WIN
      {"Windows drive", "C:\\Quadernix\\\r\n", "C:\\Quadernix\\"},
      {"Windows share", "\\\\server\\dati\r\n", "\\\\server\\dati\\"},
#else
      {"Windows drive on Linux", "C:\\Quadernix\\\r\n", std::nullopt},
#endif
  };
  for (const ContentCase& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const QString file = dir.filePath("percorso.txt");
    ASSERT_TRUE(writeBytes(file, row.bytes));
    EXPECT_EQ(systemDataFolderLine(file), row.folder);
    EXPECT_EQ(newDataFolderLine(file), row.folder.value_or(defaultDataFolderLine()));
  }
}

TEST(SystemDataFolder, FileThatCannotBeReadLeavesTheDefault) {
  QTemporaryDir dir;
  const QString missing = dir.filePath("missing.txt");
  EXPECT_EQ(systemDataFolderLine(missing), std::nullopt);
  EXPECT_EQ(newDataFolderLine(missing), defaultDataFolderLine());

  const QString folder = dir.filePath("a-folder");
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_EQ(systemDataFolderLine(folder), std::nullopt);

#ifdef Q_OS_UNIX
  // A pipe would keep the game waiting for a writer that never comes.
  const QString pipe = dir.filePath("pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  EXPECT_EQ(systemDataFolderLine(pipe), std::nullopt);

  const QString dangling = dir.filePath("dangling");
  ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dangling));
  EXPECT_EQ(systemDataFolderLine(dangling), std::nullopt);

  // The administrator's file may be a link to one kept elsewhere.
  const QString real = dir.filePath("real.txt");
  ASSERT_TRUE(writeBytes(real, "/srv/dati/\n"));
  const QString link = dir.filePath("link.txt");
  ASSERT_TRUE(QFile::link(real, link));
  EXPECT_EQ(systemDataFolderLine(link), "/srv/dati/");

  // The superuser reads any file: then there is nothing unreadable to test.
  if (geteuid() != 0) {
    const QString locked = dir.filePath("locked.txt");
    ASSERT_TRUE(writeBytes(locked, "/srv/dati/\n"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    EXPECT_EQ(systemDataFolderLine(locked), std::nullopt);
    EXPECT_EQ(newDataFolderLine(locked), defaultDataFolderLine());
  }
#endif
}
