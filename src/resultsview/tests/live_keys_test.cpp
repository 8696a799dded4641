// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key figures of an open view: the detailed log read whole, then each
// round appended on any computer counted once, a replaced log read again,
// the teacher's merges and a date range applied, to all pupils or to one.

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <algorithm>

#include "resultsview/LiveKeys.h"
#include "resultsview/tests/DetailRounds.h"

namespace zembrolle {
namespace {

using namespace testing;
using Outcome = ItemRecord::Outcome;

// One round at level 1 with a single expected 'Q', first pressed as 'a' and then hit after ms
// milliseconds, so each round adds 1 expected, 1 error and ms to that key's time.
QByteArray roundOf(const char* id, const char* name, const char* end, int ms) {
  return detailRows({QString::fromLatin1(id), QString::fromUtf8(name), QStringLiteral("Liv.1 - 1 LETTERA"),
                     at(end), false, {item(QStringLiteral("Q"), Outcome::Colpito, {typed(ms, QStringLiteral("a"))})}});
}

bool append(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // Opening in Append mode creates the file when it is missing; a short write counts as failure.
  return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

void waitLoaded(LiveKeys& keys) {
  // Lets the event loop run in 20 ms steps, up to about 4 seconds, since a load keeps loading()
  // true until it finishes.
  for (int i = 0; i < 200 && keys.loading(); ++i) QTest::qWait(20);
  ASSERT_FALSE(keys.loading());
}

// Returns a pointer into the given vector, so it must be looked up again whenever that vector is
// reassigned.
const PupilKeys* find(const std::vector<PupilKeys>& pupils, const QString& name) {
  for (const PupilKeys& pupil : pupils)
    if (pupil.name == name) return &pupil;
  return nullptr;
}

TEST(LiveKeys, FollowsTheLogOnceLoadedAndAppliesMergesAndDates) {
  QTemporaryDir dir;
  const QString log = dir.filePath(QString::fromLatin1(DetailLogFileName));
  ASSERT_TRUE(append(log, detailLogHeader() + roundOf("r1", "Rossi Mario", "2026-03-02T10:00:00", 300)));
  LiveKeys keys;
  keys.open({log}, {});
  waitLoaded(keys);
  ASSERT_EQ(keys.pupils().size(), 1u);

  // Appended by a pupil on another computer: counted once, whatever the
  // number of polls.
  ASSERT_TRUE(append(log, roundOf("r2", "mario rossi", "2026-03-09T10:00:00", 500) +
                              roundOf("r3", "Verdi Anna", "2026-03-09T11:00:00", 100)));
  // The spy starts after the first load, so it counts only what the two refreshes report; the
  // second finds nothing new and must not signal.
  QSignalSpy changed(&keys, &LiveKeys::changed);
  keys.refresh();
  keys.refresh();
  EXPECT_EQ(changed.count(), 1);
  std::vector<PupilKeys> pupils = keys.pupils();
  ASSERT_EQ(pupils.size(), 2u);
  // The two spellings share one pupil key, shown under the later round's name: 300 and 500 ms give
  // a mean of 400.
  const PupilKeys* mario = find(pupils, QStringLiteral("mario rossi"));
  ASSERT_NE(mario, nullptr);
  EXPECT_EQ(mario->keys.at(u'Q').expected, 2);
  EXPECT_EQ(mario->keys.at(u'Q').errors, 2);
  EXPECT_EQ(mario->keys.at(u'Q').meanMillis(), 400);

  // Only the second week: one round each.
  pupils = keys.pupils(QDate(2026, 3, 9), QDate(2026, 3, 15));
  ASSERT_EQ(pupils.size(), 2u);
  mario = find(pupils, QStringLiteral("mario rossi"));
  ASSERT_NE(mario, nullptr);
  EXPECT_EQ(mario->rounds.size(), 1u);
  EXPECT_EQ(mario->keys.at(u'Q').expected, 1);
  EXPECT_EQ(mario->keys.at(u'Q').meanMillis(), 500);
  // A range starting after every round leaves no pupil at all, not pupils with empty figures.
  EXPECT_TRUE(keys.pupils(QDate(2027, 1, 1), {}).empty());

  // The teacher says Verdi Anna's rounds are Mario's.
  PupilMerges merges;
  ASSERT_TRUE(merges.merge(QStringLiteral("Verdi Anna"), QStringLiteral("Rossi Mario")));
  // The merges apply at once to the rounds already read, so the three rounds fall on one pupil.
  keys.setMerges(merges);
  pupils = keys.pupils();
  ASSERT_EQ(pupils.size(), 1u);
  EXPECT_EQ(pupils[0].keys.at(u'Q').expected, 3);
}

TEST(LiveKeys, OnePupilAloneIsAsAmongAllWithMergesAndDates) {
  QTemporaryDir dir;
  const QString log = dir.filePath(QString::fromLatin1(DetailLogFileName));
  ASSERT_TRUE(append(log, detailLogHeader() + roundOf("r1", "Rossi Mario", "2026-03-02T10:00:00", 300) +
                              roundOf("r2", "Verdi Anna", "2026-03-03T10:00:00", 100) +
                              roundOf("r3", "mario rossi", "2026-03-09T10:00:00", 500) +
                              roundOf("r4", "Bianchi Luca", "2026-03-10T10:00:00", 200) +
                              roundOf("r5", "Verdi Anna", "2026-03-10T11:00:00", 700)));
  LiveKeys keys;
  keys.open({log}, {});
  waitLoaded(keys);
  PupilMerges annaIsMario;
  ASSERT_TRUE(annaIsMario.merge(QStringLiteral("Verdi Anna"), QStringLiteral("Rossi Mario")));
  const struct {
    const char* what;
    PupilMerges merges;
    QDate from, to;
  } cases[] = {
      {"all time", {}, {}, {}},
      {"the second week", {}, QDate(2026, 3, 9), QDate(2026, 3, 15)},
      {"from a day on", {}, QDate(2026, 3, 10), {}},
      {"up to a day", {}, {}, QDate(2026, 3, 3)},
      {"merged, all time", annaIsMario, {}, {}},
      {"merged, the second week", annaIsMario, QDate(2026, 3, 9), QDate(2026, 3, 15)},
  };
  // Keys are derived from names as the view derives them; the last one matches no pupil and must
  // be absent both ways.
  const QString mario = pupilKey(QStringLiteral("Rossi Mario"));
  const QString anna = pupilKey(QStringLiteral("Verdi Anna"));
  const QString luca = pupilKey(QStringLiteral("Bianchi Luca"));
  const QStringList asked = {mario, anna, luca, pupilKey(QStringLiteral("Nessuno"))};
  for (const auto& c : cases) {
    keys.setMerges(c.merges);
    const std::vector<PupilKeys> all = keys.pupils(c.from, c.to);
    // pupilCount follows the merges but not the dates, matching the unfiltered list.
    EXPECT_EQ(keys.pupilCount(), keys.pupils().size()) << c.what;
    for (const QString& key : asked) {
      const auto among = std::find_if(all.begin(), all.end(), [&](const PupilKeys& p) { return p.key == key; });
      const std::optional<PupilKeys> alone = keys.pupil(key, c.from, c.to);
      ASSERT_EQ(alone.has_value(), among != all.end()) << c.what << " " << key.toStdString();
      if (alone) {
        // A lone lookup must equal the pupil found in the full list, figures and rounds alike, for
        // every merge and range.
        EXPECT_EQ(*alone, *among) << c.what << " " << key.toStdString();
      }
    }
  }
  // Anna's rounds are Mario's once merged; Luca played after the 3rd.
  keys.setMerges(annaIsMario);
  ASSERT_TRUE(keys.pupil(mario).has_value());
  // Four rounds: both spellings of one name plus the two of the merged pupil, who no longer has a
  // key of its own.
  EXPECT_EQ(keys.pupil(mario)->rounds.size(), 4u);
  EXPECT_FALSE(keys.pupil(anna).has_value());
  // A pupil with no round up to the 3rd is absent rather than returned empty.
  EXPECT_FALSE(keys.pupil(luca, {}, QDate(2026, 3, 3)).has_value());
}

TEST(LiveKeys, AReplacedLogIsReadAgainFromItsStart) {
  QTemporaryDir dir;
  const QString log = dir.filePath(QString::fromLatin1(DetailLogFileName));
  ASSERT_TRUE(append(log, detailLogHeader() + roundOf("r1", "Rossi Mario", "2026-03-02T10:00:00", 300) +
                              roundOf("r2", "Rossi Mario", "2026-03-02T10:05:00", 300)));
  LiveKeys keys;
  keys.open({log}, {});
  waitLoaded(keys);
  ASSERT_EQ(keys.pupils().at(0).rounds.size(), 2u);
  // Another file in its place, shorter: what was read of the old one is void.
  ASSERT_TRUE(QFile::remove(log));
  ASSERT_TRUE(append(log, detailLogHeader() + roundOf("x1", "Verdi Anna", "2026-03-03T10:00:00", 200)));
  keys.refresh();
  waitLoaded(keys);
  const std::vector<PupilKeys> pupils = keys.pupils();
  ASSERT_EQ(pupils.size(), 1u);
  EXPECT_EQ(pupils[0].name, QStringLiteral("Verdi Anna"));
}

}  // namespace
}  // namespace zembrolle
