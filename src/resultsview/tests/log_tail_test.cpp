// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following the spreadsheet log: each read returns the rounds appended
// since the last one, whatever character set their lines use, and a log
// that was shortened or replaced is read again from its start in the same
// call. How the file is followed is the follower's own test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "results/tests/TestFiles.h"
#include "resultsview/LiveResults.h"
#include "resultsview/LogTail.h"

using namespace zembrolle;

namespace {

const QByteArray Header = "Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n";

QByteArray record(const char* name, int points) {
  return QByteArray(name) + ";Liv.1 - 1 LETTERA MAIUSCOLA; " + QByteArray::number(points) +
         "; 0;06-14-2024 10:00:00; 40\r\n";
}

void append(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(zembrolle::testing::appendBytes(path, bytes)); }
void replace(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(zembrolle::testing::writeBytes(path, bytes)); }

QList<int> pointsOf(const LogTail::Update& update) {
  QList<int> points;
  for (const LoggedRound& round : update.rounds) points << round.punti;
  return points;
}

}  // namespace

TEST(LogTail, ReadsTheRoundsAppendedAndCountsTheLinesNoRoundIsIn) {
  QTemporaryDir dir;
  const QString path = dir.filePath("DatiZemb.csv");
  replace(path, Header + record("Rossi", 1));
  LogTail tail(path);
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>({1}));
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>());
  // NUL bytes: a hole before a round, a line of them, one inside a name.
  append(path, record("Bianchi", 2) + "riga rovinata\r\n" + QByteArray(512, '\0') + record("Verdi", 3) +
                   QByteArray(40, '\0') + "\r\n" + QByteArray("Ro") + '\0' +
                   "ssi;Liv.1 - a; 3; 0;06-14-2024 10:00:00; 40\r\n" + record("Neri", 4) +
                   record("\xC3", 5));
  const LogTail::Update update = tail.poll();
  EXPECT_FALSE(update.restarted);
  EXPECT_EQ(pointsOf(update), QList<int>({2, 3, 4, 5}));
  EXPECT_EQ(tail.follower().unreadableLines(), 3);
  EXPECT_EQ(tail.follower().offset(), QFile(path).size());
}

TEST(LogTail, AShortenedOrReplacedLogIsReadAgainInTheSameCall) {
  // The rounds read so far are void, and what replaces them comes at once.
  QTemporaryDir dir;
  const QString path = dir.filePath("DatiZemb.csv");
  replace(path, Header + record("Rossi", 1) + record("Bianchi", 2) + "rotta\r\n");
  LogTail tail(path);
  EXPECT_EQ(pointsOf(tail.poll()), QList<int>({1, 2}));
  EXPECT_EQ(tail.follower().unreadableLines(), 1);

  replace(path, Header + record("Verdi", 3));
  LogTail::Update update = tail.poll();
  EXPECT_TRUE(update.restarted);
  EXPECT_EQ(pointsOf(update), QList<int>({3}));
  EXPECT_EQ(tail.follower().unreadableLines(), 0);

  ASSERT_TRUE(QFile::remove(path));
  update = tail.poll();
  EXPECT_TRUE(update.restarted);
  EXPECT_TRUE(update.rounds.isEmpty());
  EXPECT_FALSE(tail.follower().readable());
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
  append(usb, QByteArray(LogFollower::DefaultLongestLine + 1, 'x') + "\r\n");
  live.refresh();
  EXPECT_EQ(problems.count(), 1);
  EXPECT_EQ(live.unreadableLines(), 1);
  EXPECT_EQ(live.longLines(), 1);
  EXPECT_EQ(live.logProblems(), QStringList({"non trovo: " + QDir::toNativeSeparators(dir.filePath("missing.csv"))}));
  live.refresh();
  EXPECT_EQ(problems.count(), 1);
}
