// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following a log: each read returns only the rounds appended since the
// last one, a line still being written waits for its end, and a log that
// was shortened or replaced is read again from its start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <chrono>
#include <future>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "resultsview/LiveResults.h"
#include "resultsview/LogTail.h"

using namespace zembrolle;

namespace {

const QByteArray Header = "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n";

QByteArray record(const char* name, int points) {
  return QByteArray(name) + ";Liv.1 - 1 LETTERA MAIUSCOLA; " + QByteArray::number(points) +
         "; 0;06-14-2024 10:00:00; 40\r\n";
}

void write(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | mode));
  ASSERT_EQ(file.write(bytes), bytes.size());
}
void append(const QString& path, const QByteArray& bytes) { write(path, bytes, QIODevice::Append); }
void replace(const QString& path, const QByteArray& bytes) { write(path, bytes, QIODevice::Truncate); }

QList<int> pointsOf(const LogTail::Update& update) {
  QList<int> points;
  for (const LoggedRound& round : update.rounds) points << round.punti;
  return points;
}

}  // namespace

TEST(LogTail, ReadsOnlyWhatWasAppended) {
  // Each read returns the new rounds alone and ends at the end of the file.
  QTemporaryDir dir;
  const QString path = dir.filePath("DatiZemb.csv");
  replace(path, Header + record("Rossi", 1));
  LogTail tail(path);
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>({1}));
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>());
  append(path, record("Bianchi", 2) + "riga rovinata\r\n" + record("Verdi", 3));
  const LogTail::Update update = tail.poll();
  EXPECT_FALSE(update.restarted);
  EXPECT_EQ(pointsOf(update), QList<int>({2, 3}));
  EXPECT_EQ(tail.unreadableLines(), 1);
  EXPECT_EQ(tail.offset(), QFile(path).size());
}

TEST(LogTail, WaitsForTheEndOfALineBeingWritten) {
  // A line without its end is read once it is whole, or once the file has
  // stopped growing with it.
  QTemporaryDir dir;
  const QString path = dir.filePath("DatiZemb.csv");
  const QByteArray whole = record("Rossi", 17);
  replace(path, Header + whole.first(20));
  LogTail tail(path);
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>());
  append(path, whole.sliced(20));
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>({17}));

  append(path, record("Bianchi", 5).chopped(2));
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>());
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>({5}));
  EXPECT_EQ(tail.unreadableLines(), 0);

  LogTail once(path);
  EXPECT_EQ(pointsOf(once.poll(LogTail::LastLine::Take)), QList<int>({17, 5}));
}

TEST(LogTail, ReadsAShortenedOrReplacedFileAgain) {
  // Shorter, replaced with other bytes, gone and back: the rounds read so
  // far are void and the file is read from its start.
  QTemporaryDir dir;
  const QString path = dir.filePath("DatiZemb.csv");
  replace(path, Header + record("Rossi", 1) + record("Bianchi", 2) + "rotta\r\n");
  LogTail tail(path);
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>({1, 2}));
  EXPECT_EQ(tail.unreadableLines(), 1);

  replace(path, Header + record("Verdi", 3));
  LogTail::Update update = tail.poll();
  EXPECT_TRUE(update.restarted);
  EXPECT_EQ(pointsOf(update), QList<int>({3}));
  EXPECT_EQ(tail.unreadableLines(), 0);

  // Same length, other bytes, then more: a copy put in its place.
  replace(path, Header + record("Verdi", 4) + record("Neri", 5));
  update = tail.poll();
  EXPECT_TRUE(update.restarted);
  EXPECT_EQ(pointsOf(update), QList<int>({4, 5}));

  ASSERT_TRUE(QFile::remove(path));
  update = tail.poll();
  EXPECT_TRUE(update.restarted);
  EXPECT_FALSE(tail.readable());
  replace(path, record("Gialli", 6));
  update = tail.poll();
  EXPECT_TRUE(tail.readable());
  EXPECT_EQ(pointsOf(update), QList<int>({6}));
}

TEST(LogTail, HostileFilesAreReadInBoundedPiecesAndTheirBadLinesCounted) {
  // Each row appends its pieces one poll after another: lines too long for
  // any round (whole, at the end, or growing across polls), NUL bytes,
  // UTF-8 lines among Windows-1252 ones. The rounds come through, every
  // other line is counted, and the long ones are counted as such.
  constexpr qsizetype Limit = 1000;
  const QByteArray longRun(3 * Limit, 'x');
  struct Step { QByteArray appended; QList<int> points; };
  struct Row {
    const char* what;
    qsizetype limit;
    std::vector<Step> steps;
    int unreadable;
    int longLines;
  };
  const Row rows[] = {
      {"a long line between rounds", Limit,
       {{Header + record("Rossi", 1) + longRun + "\r\n" + record("Bianchi", 2), {1, 2}}}, 1, 1},
      {"a line just at the limit is read, one byte more is not", Limit,
       {{record("Rossi", 1) + QByteArray(Limit, ';') + "\n" + QByteArray(Limit + 1, ';') + "\n", {1}}}, 2, 1},
      {"a long last line without its end", Limit,
       {{record("Rossi", 1) + longRun, {1}}, {"", {}}}, 1, 1},
      {"a long line written across polls, with pauses", Limit,
       {{record("Rossi", 1) + longRun.first(Limit / 2), {1}},
        {longRun, {}},
        {"", {}},
        {longRun, {}},
        {"", {}},
        {longRun + "\r\n" + record("Bianchi", 2), {2}}},
       1, 1},
      {"a line of megabytes under the usual limit", LogTail::DefaultLongestLine,
       {{record("Rossi", 1) + QByteArray(3 << 20, 'y') + "\n" + record("Bianchi", 2), {1, 2}}}, 1, 1},
      {"NUL bytes: a hole before a round, a line of them, one inside a name", Limit,
       {{QByteArray(512, '\0') + record("Rossi", 1) + QByteArray(40, '\0') + "\r\n" +
             QByteArray("Ro") + '\0' + "ssi;Liv.1 - a; 3; 0;06-14-2024 10:00:00; 40\r\n" + record("Bianchi", 2),
         {1, 2}}},
       2, 0},
      {"UTF-8 and Windows-1252 lines mixed", Limit,
       {{record("Nicol\xC3\xB2", 1) + record("Nicol\xF2", 2) + record("\xC3", 3), {1, 2, 3}}}, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("DatiZemb.csv");
    replace(path, {});
    LogTail tail(path, row.limit);
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
      append(path, row.steps[i].appended);
      const LogTail::Update update = tail.poll();
      EXPECT_FALSE(update.restarted) << "poll " << i;
      EXPECT_EQ(pointsOf(update), row.steps[i].points) << "poll " << i;
    }
    EXPECT_EQ(pointsOf(tail.poll(LogTail::LastLine::Take)), QList<int>());
    EXPECT_EQ(tail.unreadableLines(), row.unreadable);
    EXPECT_EQ(tail.longLines(), row.longLines);
    EXPECT_EQ(tail.offset(), QFile(path).size());
  }
}

TEST(LogTail, NamesAreTheSameWhateverCharacterSetTheirLineUsed) {
  // A copy saved as UTF-8 by an editor and the game's own Windows-1252
  // lines name one pupil alike.
  QTemporaryDir dir;
  const QString path = dir.filePath("DatiZemb.csv");
  replace(path, record("Nicol\xC3\xB2 Ren\xC3\xA9", 1) + record("Nicol\xF2 Ren\xE9", 2));
  LogTail tail(path);
  const LogTail::Update update = tail.poll();
  ASSERT_EQ(update.rounds.size(), 2);
  EXPECT_EQ(update.rounds[0].nomeAlunno, QString::fromUtf8("Nicolò René"));
  EXPECT_EQ(update.rounds[1].nomeAlunno, QString::fromUtf8("Nicolò René"));
}

TEST(LiveResults, AddsAppendedRoundsToThePupilsTheyBelongTo) {
  // Rounds appended to any of the logs reach the book as they come; a
  // replaced log rebuilds it.
  QTemporaryDir dir;
  const QString lab = dir.filePath("lab.csv");
  const QString usb = dir.filePath("usb.csv");
  replace(lab, Header + record("Rossi", 1));
  replace(usb, record("rossi", 2));
  LiveResults live;
  QSignalSpy added(&live, &LiveResults::roundsAdded);
  QSignalSpy reset(&live, &LiveResults::reset);
  live.open({lab, usb, dir.filePath("missing.csv")});
  EXPECT_EQ(reset.count(), 1);
  ASSERT_EQ(live.book().pupils().size(), 1u);
  EXPECT_EQ(live.book().rounds().size(), 2u);
  EXPECT_EQ(live.unreadableLogs(), QStringList({dir.filePath("missing.csv")}));

  append(usb, record("Bianchi", 3));
  append(lab, record("ROSSI", 4));
  live.refresh();
  ASSERT_EQ(added.count(), 1);
  EXPECT_EQ(added[0][1].toInt(), 2);
  EXPECT_EQ(added[0][0].value<QList<int>>().size(), 2);
  EXPECT_EQ(live.book().pupils().size(), 2u);
  EXPECT_EQ(live.book().pupils()[0].rounds.size(), 3u);

  replace(lab, Header);
  live.refresh();
  EXPECT_EQ(reset.count(), 2);
  EXPECT_EQ(live.book().rounds().size(), 2u);

  // A line that holds no round changes no pupil, but the count the
  // teacher is shown.
  QSignalSpy problems(&live, &LiveResults::problemsChanged);
  append(usb, QByteArray(LogTail::DefaultLongestLine + 1, 'x') + "\r\n");
  live.refresh();
  EXPECT_EQ(problems.count(), 1);
  EXPECT_EQ(live.unreadableLines(), 1);
  EXPECT_EQ(live.longLines(), 1);
  EXPECT_EQ(live.logProblems(), QStringList({"non trovo: " + QDir::toNativeSeparators(dir.filePath("missing.csv"))}));
  live.refresh();
  EXPECT_EQ(problems.count(), 1);
}

#ifdef Q_OS_UNIX
// A pipe or a folder under the log's name, from the start or put in place of
// the log while it is followed, is never waited on: the log is unreadable
// until a file is back, and the rounds read before are void.
TEST(LogTail, PipeOrFolderUnderTheLogsNameIsNeverWaitedOn) {
  const struct { const char* what; bool pipe; bool followedFirst; } rows[] = {
      {"a pipe", true, false},
      {"a folder", false, false},
      {"a pipe put in place of the log", true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("DatiZemb.csv");
    LogTail tail(path);
    if (row.followedFirst) {
      replace(path, Header + record("Rossi Mario", 10));
      ASSERT_EQ(tail.poll().rounds.size(), 1);
      ASSERT_TRUE(QFile::remove(path));
    }
    if (row.pipe) {
      ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      ASSERT_TRUE(QDir().mkdir(path));
    }
    auto polled = std::async(std::launch::async, [&tail] { return tail.poll(); });
    if (polled.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // Lets the waiting read go, so the test can end and say so.
      const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      ADD_FAILURE() << "the read waited on the pipe";
    }
    const LogTail::Update update = polled.get();
    EXPECT_TRUE(update.rounds.isEmpty());
    EXPECT_EQ(update.restarted, row.followedFirst);
    EXPECT_FALSE(tail.readable());
    EXPECT_EQ(tail.access(), LogTail::Access::NotAFile);
  }
}
#endif
