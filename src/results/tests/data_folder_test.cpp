// The data-folder file: created once with a usable default, never rewritten,
// found in any letter case, and its line read the way a teacher meant it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "results/DataFolder.h"
#include "results/SystemDataFolder.h"
#include "QtPrinters.h"
#include "TestFiles.h"

using namespace zembrolle;
using namespace zembrolle::testing;

TEST(DataFolder, LineIsReadAsTheTeacherMeantIt) {
  const QString base = QStringLiteral("/srv/aula");
  const struct { QByteArray line; QString folder; } rows[] = {
      {"/srv/dati/\r\n", "/srv/dati/"},
      {"/srv/dati\r\n", "/srv/dati/"},  // separator forgotten
      {"\xEF\xBB\xBF  /srv/dati/ \t\r\n", "/srv/dati/"},
      {"/srv/dati/", "/srv/dati/"},
      {"/srv/dati/\nsecond line\n", "/srv/dati/"},
      {"dati/classe 3A\r\n", "/srv/aula/dati/classe 3A/"},
      {"/srv/cart\xE8/\r\n", QString::fromUtf8("/srv/cartè/")},
      {"/srv/cart\xC3\xA8/\n", QString::fromUtf8("/srv/cartè/")},
      {"", "/srv/aula/"},
      {"  \r\n", "/srv/aula/"},
      {"\xEF\xBB\xBF\r\n", "/srv/aula/"},
#ifdef Q_OS_WIN
      {"C:\\Quadernix\\\r\n", "C:/Quadernix/"},
      {"\\\\server\\share\\dati\r\n", "//server/share/dati/"},
#endif
  };
  for (const auto& row : rows) {
    EXPECT_EQ(dataFolderFromLine(row.line, base), row.folder) << row.line.toStdString();
  }
}

TEST(DataFolder, FileIsFoundInAnyLetterCase) {
  for (const char* name : {"percorso.txt", "Percorso.txt", "PERCORSO.TXT"}) {
    SCOPED_TRACE(name);
    QTemporaryDir dir;
    ASSERT_TRUE(writeBytes(dir.filePath(name), "/srv/dati/\r\n"));
    EXPECT_EQ(readDataFolder(dir.path()), "/srv/dati/");
    EXPECT_TRUE(ensureDataFolderFile(dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    EXPECT_EQ(readBytes(dir.filePath(name)), "/srv/dati/\r\n");
  }
}

TEST(DataFolder, MissingOrUnreadableFileMeansTheWorkingDirectory) {
  QTemporaryDir missing;
  EXPECT_EQ(readDataFolder(missing.path()), missing.path() + "/");
  QTemporaryDir folderInstead;
  ASSERT_TRUE(QDir(folderInstead.path()).mkdir("percorso.txt"));
  EXPECT_EQ(readDataFolder(folderInstead.path()), folderInstead.path() + "/");
}

TEST(DataFolder, CreatedOnceWithTheDefaultLineAndNeverRewritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(ensureDataFolderFile(dir.path()));
  const QByteArray created = readBytes(dir.filePath("percorso.txt"));
  // The built-in default, or the school-wide one where the computer has it.
  EXPECT_EQ(created, newDataFolderLine().toUtf8() + "\r\n");
  // The logs go where the fresh file says.
  EXPECT_EQ(readDataFolder(dir.path()), QDir::fromNativeSeparators(newDataFolderLine()));

  for (const QByteArray& edited : {QByteArray("/srv/dati/\r\n"), QByteArray()}) {
    ASSERT_TRUE(writeBytes(dir.filePath("percorso.txt"), edited));
    EXPECT_TRUE(ensureDataFolderFile(dir.path()));
    EXPECT_EQ(readBytes(dir.filePath("percorso.txt")), edited);
  }
}

TEST(DataFolder, DefaultLineIsAnAbsoluteFolderWithItsSeparator) {
  const QString line = defaultDataFolderLine();
#ifdef Q_OS_WIN
  EXPECT_EQ(line, "C:\\Quadernix\\");
#else
  EXPECT_EQ(line, QDir::homePath() + "/Quadernix/");
#endif
  EXPECT_TRUE(QDir::isAbsolutePath(QDir::fromNativeSeparators(line)));
}

TEST(DataFolder, WithoutAFolderTheCurrentDirectoryIsUsed) {
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const bool created = ensureDataFolderFile();
  ASSERT_TRUE(writeBytes("percorso.txt", "dati\r\n"));
  const QString folder = readDataFolder();
  QDir::setCurrent(previous);
  EXPECT_TRUE(created);
  EXPECT_EQ(folder, QDir(dir.path()).canonicalPath() + "/dati/");
}
