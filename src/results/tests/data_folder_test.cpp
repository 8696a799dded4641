// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data-folder file: created once with a usable default, never rewritten,
// found in any letter case, its line read the way a teacher meant it, and a
// line that cannot name a folder here refused with the reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "results/DataFolder.h"
#include "results/SystemDataFolder.h"
#include "QtPrinters.h"
#include "TestFiles.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

// Bytes of a literal that holds NULs.
template <std::size_t N>
QByteArray withNuls(const char (&bytes)[N]) {
  // N - 1 drops only the literal's closing NUL. Going through a plain const char* would stop at
  // the first NUL inside the literal.
  return QByteArray(bytes, N - 1);
}

}  // namespace

// Each raw file content and the folder it must name, with relative lines resolved against base. A
// byte-order mark, surrounding blanks and any second line are ignored. Backslashes become slashes,
// a missing final separator is added, and an empty line gives base itself.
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
      {withNuls("\xFF\xFE/\0s\0r\0v\0/\0\xE8\0/\0\r\0\n\0"), QString::fromUtf8("/srv/è/")},
      {withNuls("\xFE\xFF\0/\0s\0r\0v\0/\0\xE8\0/\0\r\0\n"), QString::fromUtf8("/srv/è/")},
      {"\xEF\xBB\xBF/srv/cart\xC3\xA8/\r\n", QString::fromUtf8("/srv/cartè/")},
      {"/srv/dati/\rsecond line", "/srv/dati/"},  // a lone CR ends the line
      {"dati\\classe 3A\\\r\n", "/srv/aula/dati/classe 3A/"},
#ifdef Q_OS_WIN
      {"C:\\Quadernix\\\r\n", "C:/Quadernix/"},
      {"\\\\server\\share\\dati\r\n", "//server/share/dati/"},
#endif
  };
  for (const auto& row : rows) {
    const DataFolderChoice choice = dataFolderChoice(row.line, base);
    EXPECT_EQ(choice.folder, row.folder) << row.line.toStdString();
    // Every row here is a usable line, so any problem text is a failure.
    EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
  }
}

TEST(DataFolder, LineThatCannotNameAFolderHereIsRefusedWithItsReason) {
  // 300 bytes in one name, expected to exceed the name limit.
  const QByteArray longName(300, 'a');
  const QByteArray longPath = "/srv/" + QByteArray(5000 / 100, 'x').repeated(100);
  // "problem" is a fragment of the Italian reason text that choice.problem must contain.
  const struct { const char* what; QByteArray line; const char* problem; } rows[] = {
      {"NUL inside", withNuls("notes.txt\0/Quadernix\r\n"), "nullo"},
      {"tab inside", "/srv/da\tti/\r\n", "controllo"},
      {"escape inside", "/srv/\x1B[2Jdati/\r\n", "controllo"},
      {"UTF-8 after its mark broken", "\xEF\xBB\xBF/srv/\xC3(/\r\n", "illeggibile"},
      {"UTF-16 with a lone surrogate", withNuls("\xFF\xFE/\0\x00\xD8x\0"), "illeggibile"},
      {"a name longer than the system allows", "/srv/" + longName + "/\r\n", "troppo lungo"},
      {"a path longer than the system allows", longPath + "/\r\n", "troppo lungo"},
#ifndef Q_OS_WIN
      {"another drive letter", "D:\\Dati\\\r\n", "lettera di unità"},
      {"drive letter with slashes", "c:/Quadernix/classe/\r\n", "lettera di unità"},
      {"Windows network path", "\\\\server\\share\\\r\n", "rete"},
#endif
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const DataFolderChoice choice = dataFolderChoice(row.line, "/srv/aula");
    EXPECT_FALSE(choice.usable()) << choice.folder.toStdString();
    EXPECT_TRUE(choice.problem.contains(QString::fromUtf8(row.problem))) << choice.problem.toStdString();
  }
}

TEST(DataFolder, TheWindowsDefaultLineMeansThisSystemsDefaultFolder) {
  // The default line is compared in slash form, the form dataFolderChoice returns.
  const QString ours = QDir::fromNativeSeparators(defaultDataFolderLine());
  // Case, a missing final backslash and surrounding blanks do not matter: each spelling must map
  // to this system's default folder and set isDefault.
  for (const QByteArray& line : {QByteArray("C:\\Quadernix\\\r\n"), QByteArray("c:\\quadernix\r\n"),
                                QByteArray("  C:\\Quadernix\\  ")}) {
    const DataFolderChoice choice = dataFolderChoice(line, "/srv/aula");
    EXPECT_EQ(choice.folder, ours) << line.toStdString();
    EXPECT_TRUE(choice.isDefault);
  }
  EXPECT_FALSE(dataFolderChoice("/srv/dati/", "/srv/aula").isDefault);
}

// For each spelling, the existing file must be found and read. ensureDataFolderFile must then
// neither add a second "percorso.txt" nor touch its bytes.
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
  // With no file, readDataFolder gives the given directory with a trailing slash.
  EXPECT_EQ(readDataFolder(missing.path()), missing.path() + "/");
  QTemporaryDir folderInstead;
  // A directory under the file's name counts as unreadable and gives the same result.
  ASSERT_TRUE(QDir(folderInstead.path()).mkdir("percorso.txt"));
  EXPECT_EQ(readDataFolder(folderInstead.path()), folderInstead.path() + "/");
}

#ifdef Q_OS_UNIX
// A pipe nobody writes to, or an endless device, would hang a plain read.
TEST(DataFolder, PipeOrDeviceUnderTheNameIsNeverWaitedOn) {
  const struct { const char* what; const char* name; bool pipe; const char* device; } rows[] = {
      {"pipe", "percorso.txt", true, nullptr},
      {"pipe in another letter case", "Percorso.txt", true, nullptr},
      {"endless device", "percorso.txt", false, "/dev/zero"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(row.name));
    if (row.pipe) {
      // A FIFO that no process opens for writing: opening it for reading would block.
      ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    } else {
      // A link to /dev/zero, which never reaches end of file.
      ASSERT_TRUE(QFile::link(row.device, dir.filePath(row.name)));
    }
    const DataFolderChoice choice = readDataFolderChoice(dir.path());
    // Both are treated like a missing file: the folder is the directory itself.
    EXPECT_EQ(choice.folder, dir.path() + "/");
    EXPECT_TRUE(ensureDataFolderFile(dir.path()));  // left alone
  }
}
#endif

TEST(DataFolder, CreatedOnceWithTheDefaultLineAndNeverRewritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(ensureDataFolderFile(dir.path()));
  // Only the first call creates the file: its content is the new default line followed by CRLF.
  const QByteArray created = readBytes(dir.filePath("percorso.txt"));
  // The built-in default, or the school-wide one where the computer has it.
  EXPECT_EQ(created, newDataFolderLine().toUtf8() + "\r\n");
  // The logs go where the fresh file says.
  EXPECT_EQ(readDataFolder(dir.path()), QDir::fromNativeSeparators(newDataFolderLine()));

  // An edited line, and even an empty file, must survive later calls unchanged: an existing empty
  // file is not recreated.
  for (const QByteArray& edited : {QByteArray("/srv/dati/\r\n"), QByteArray()}) {
    ASSERT_TRUE(writeBytes(dir.filePath("percorso.txt"), edited));
    EXPECT_TRUE(ensureDataFolderFile(dir.path()));
    EXPECT_EQ(readBytes(dir.filePath("percorso.txt")), edited);
  }
}

TEST(DataFolder, DefaultLineIsAnAbsoluteFolderWithItsSeparator) {
  const QString line = defaultDataFolderLine();
#ifdef Q_OS_WIN
  // On Windows the default is a fixed drive path; elsewhere it is a folder under the home
  // directory. Both end in a separator.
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
  // The overloads without a folder argument use the current directory, so the test moves into a
  // temporary one.
  const bool created = ensureDataFolderFile();
  ASSERT_TRUE(writeBytes("percorso.txt", "dati\r\n"));
  const QString folder = readDataFolder();
  // The previous current directory is restored before the checks compare anything.
  QDir::setCurrent(previous);
  EXPECT_TRUE(created);
  // The expected folder uses the directory's canonical path, and the relative line "dati" is
  // resolved under it.
  EXPECT_EQ(folder, QDir(dir.path()).canonicalPath() + "/dati/");
}
