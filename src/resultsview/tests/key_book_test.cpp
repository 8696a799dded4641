// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key figures summed from the detailed log, checked against a small
// class worked out by hand: one pupil under two spellings, a round cut
// short by Escape, landed items, "è" and "È", wrong keys on a later
// character, and a merge the teacher made. Then the hardest keys and how
// they read.
#include <gtest/gtest.h>

#include "resultsview/HardKeys.h"
#include "resultsview/KeyBook.h"
#include "resultsview/tests/DetailRounds.h"

using namespace zembrolle;
using namespace zembrolle::testing;
using Outcome = ItemRecord::Outcome;

namespace {

QByteArray classLog() {
  return detailLogHeader() +
         detailRows({"r1", "Rossi Mario", "Liv.5 - 2 lettere minuscole", at("2026-03-02T10:05:00"), false,
                     {item("ab", Outcome::Colpito, {typed(400, "s"), typed(200, "n")}),
                      item(u"èq"_qs, Outcome::Atterrato, {typed(300), untyped("wa")}),
                      item("cd", Outcome::Atterrato, {untyped(), notReached()})}}) +
         detailRows({"r2", "mario  ROSSI", "Liv.6 - 2 LETTERE MAIUSCOLE", at("2026-03-03T09:00:00"), true,
                     {item(u"ÈA"_qs, Outcome::Colpito, {typed(500, "e"), typed(100)}),
                      item("QZ", Outcome::Interrotto, {typed(250, "k"), untyped()})}}) +
         detailRows({"r3", "Luca", "Liv.2 - 1 Lettera minuscola", at("2026-03-04T11:00:00"), false,
                     {item("a", Outcome::Colpito, {typed(300)})}}) +
         detailRows({"r4", "Bianchi Luca", "Liv.2 - 1 Lettera minuscola", at("2026-03-05T11:00:00"), false,
                     {item("a", Outcome::Atterrato, {untyped("q")})}});
}

void feed(KeyBook& book, const QByteArray& bytes) {
  for (const QByteArray& line : bytes.split('\n')) {
    const DetailLine read = readDetailLogLine(line);
    if (read.kind == DetailLineKind::Row) book.add(read.row);
  }
}

KeyFigures figures(int expected, int right, int missed, int errors, qint64 millis,
                   QMap<QChar, int> instead = {}) {
  return {expected, right, missed, errors, millis, std::move(instead)};
}

RoundKeys roundKeys(const char* id, const char* end, const QString& esercizio, int livello, bool abandoned,
                    int items, int landed, int characters, int rightFirst, int typed, qint64 millis) {
  return {id, at(end).addSecs(-60), at(end), esercizio, livello, abandoned, items, landed, characters,
          rightFirst, typed, millis};
}

const PupilKeys* find(const std::vector<PupilKeys>& pupils, const QString& key) {
  for (const PupilKeys& p : pupils)
    if (p.key == key) return &p;
  return nullptr;
}

}  // namespace

TEST(KeyBook, SumsEachPupilsKeysAsWorkedOutByHand) {
  KeyBook book;
  feed(book, classLog());
  EXPECT_EQ(book.rows(), 12);
  const std::vector<PupilKeys> pupils = book.pupils();
  ASSERT_EQ(pupils.size(), 3u);

  const PupilKeys* rossi = find(pupils, "mario rossi");
  ASSERT_NE(rossi, nullptr);
  EXPECT_EQ(rossi->name, "mario ROSSI");  // the latest round's spelling, blanks tidied
  // Not reached ("d") and the item cut short by Escape ("Q", "Z") are never
  // expected; the wrong key typed for that "Q" ("k") is an error all the same.
  const KeyTable expected = {
      {u'A', figures(2, 2, 0, 1, 500, {{u's', 1}})},
      {u'B', figures(1, 1, 0, 1, 200, {{u'n', 1}})},
      {u'C', figures(1, 0, 1, 0, 0)},
      {u'Q', figures(1, 0, 1, 3, 0, {{u'w', 1}, {u'a', 1}, {u'k', 1}})},
      {u'È', figures(2, 2, 0, 1, 800, {{u'e', 1}})},
  };
  EXPECT_EQ(rossi->keys, expected);
  EXPECT_EQ(rossi->keys.at(u'È').meanMillis(), 400);
  EXPECT_EQ(rossi->keys.at(u'A').meanMillis(), 250);
  EXPECT_EQ(rossi->keys.at(u'C').meanMillis(), std::nullopt);

  const std::vector<RoundKeys> rounds = {
      roundKeys("r1", "2026-03-02T10:05:00", "Liv.5 - 2 lettere minuscole", 5, false, 3, 2, 5, 1, 3, 900),
      roundKeys("r2", "2026-03-03T09:00:00", "Liv.6 - 2 LETTERE MAIUSCOLE", 6, true, 2, 0, 2, 1, 2, 600)};
  EXPECT_EQ(rossi->rounds, rounds);
}

TEST(KeyBook, MergesTheTeacherMadeJoinPupilsWithoutReadingAgain) {
  KeyBook book;
  feed(book, classLog());
  PupilMerges merges;
  ASSERT_TRUE(merges.merge("luca", "Bianchi Luca"));
  const std::vector<PupilKeys> pupils = book.pupils(merges);
  ASSERT_EQ(pupils.size(), 2u);
  const PupilKeys* luca = find(pupils, "bianchi luca");
  ASSERT_NE(luca, nullptr);
  EXPECT_EQ(luca->name, "Bianchi Luca");
  EXPECT_EQ(luca->keys, (KeyTable{{u'A', figures(2, 1, 1, 1, 300, {{u'q', 1}})}}));
  ASSERT_EQ(luca->rounds.size(), 2u);
  EXPECT_EQ(luca->rounds[0].roundId, "r3");
  EXPECT_EQ(luca->rounds[1].roundId, "r4");
  // Undone, the names are two pupils again.
  merges.unmerge("Luca");
  EXPECT_EQ(book.pupils(merges).size(), 3u);
}

TEST(KeyBook, SumsAGroupOverADateRange) {
  KeyBook book;
  feed(book, classLog());
  PupilMerges merges;
  merges.merge("luca", "Bianchi Luca");
  struct Case {
    const char* what;
    QStringList pupils;
    QDate from, to;
    KeyTable expected;
  };
  const Case cases[] = {
      {"two days, everyone: r2 and r3", {}, QDate(2026, 3, 3), QDate(2026, 3, 4),
       {{u'A', figures(2, 2, 0, 0, 400)},
        {u'Q', figures(0, 0, 0, 1, 0, {{u'k', 1}})},
        {u'È', figures(1, 1, 0, 1, 500, {{u'e', 1}})}}},
      {"one merged pupil, all time", {"bianchi luca"}, {}, {}, {{u'A', figures(2, 1, 1, 1, 300, {{u'q', 1}})}}},
      {"from a day on", {"bianchi luca"}, QDate(2026, 3, 5), {}, {{u'A', figures(1, 0, 1, 1, 0, {{u'q', 1}})}}},
      {"up to a day", {"mario rossi", "bianchi luca"}, {}, QDate(2026, 3, 2),
       {{u'A', figures(1, 1, 0, 1, 400, {{u's', 1}})},
        {u'B', figures(1, 1, 0, 1, 200, {{u'n', 1}})},
        {u'C', figures(1, 0, 1, 0, 0)},
        {u'Q', figures(1, 0, 1, 2, 0, {{u'w', 1}, {u'a', 1}})},
        {u'È', figures(1, 1, 0, 0, 300)}}},
      {"nobody of that name", {"verdi anna"}, {}, {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(book.keysOf(merges, c.pupils, c.from, c.to), c.expected) << c.what;
}

TEST(KeyBook, BooksReadInBatchesMergeIntoTheBookReadWhole) {
  const QByteArray log = classLog();
  KeyBook whole;
  feed(whole, log);
  // Cut between rounds r2 and r3, as the loader cuts.
  const qsizetype cut = log.indexOf("\nr3;") + 1;
  ASSERT_GT(cut, 0);
  KeyBook first, second;
  feed(first, log.first(cut));
  feed(second, log.sliced(cut));
  first.merge(std::move(second));
  EXPECT_EQ(first.pupils(), whole.pupils());
  EXPECT_EQ(first.keysOf({}, {}, QDate(2026, 3, 4), {}), whole.keysOf({}, {}, QDate(2026, 3, 4), {}));
  EXPECT_EQ(first.rows(), whole.rows());
}

// A round may reach the log twice (a computer that could not read back
// whether its delivery arrived sends it again) or in two parts with other
// computers' rows between (a backlog an earlier version cut mid-round): it
// counts once, each character once, also across the loader's batches.
TEST(KeyBook, ARoundReadTwiceOrInPartsCountsOnce) {
  const QByteArray log = classLog();
  QList<QByteArray> rows = log.split('\n');
  rows.removeFirst();  // the header
  rows.removeAll(QByteArray());
  ASSERT_EQ(rows.size(), 12);  // r1: 0-5, r2: 6-9, r3: 10, r4: 11
  const auto linesOf = [&](std::initializer_list<std::pair<int, int>> spans) {
    QByteArray bytes;
    for (const auto& [from, to] : spans)
      for (int i = from; i <= to; ++i) bytes += rows[i] + '\n';
    return bytes;
  };
  KeyBook whole;
  feed(whole, log);
  struct Case {
    const char* what;
    QByteArray first;
    QByteArray second;  // read into a second batch sharing the rows read, then merged
  };
  const Case cases[] = {
      {"every round twice in a row", linesOf({{0, 5}, {0, 5}, {6, 11}, {6, 11}}), {}},
      {"the log sent again whole", log + log, {}},
      {"r1 in two parts, r2 between", linesOf({{0, 2}, {6, 9}, {3, 5}, {10, 11}}), {}},
      {"r1 cut mid-item (between its two characters)", linesOf({{0, 2}, {10, 10}, {3, 9}, {11, 11}}), {}},
      {"r1's second part in the next batch", linesOf({{0, 3}, {6, 9}}), linesOf({{4, 5}, {10, 11}})},
      {"r2 again in the next batch", linesOf({{0, 9}}), linesOf({{6, 11}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyBook book;
    feed(book, c.first);
    if (!c.second.isEmpty()) {
      KeyBook later({}, book.rowsRead());
      feed(later, c.second);
      book.merge(std::move(later));
    }
    EXPECT_EQ(book.pupils(), whole.pupils());
    EXPECT_EQ(book.keysOf({}, {}, QDate(2026, 3, 3), {}), whole.keysOf({}, {}, QDate(2026, 3, 3), {}));
  }
}

TEST(KeyBook, RowsThatContradictThemselvesAreLeftOutAndCounted) {
  // Typed without a time, or a time below zero: no figure can trust them.
  const QByteArray good = detailRows({"r1", "Rossi Mario", "Liv.1 - a", at("2026-03-02T10:05:00"), false,
                                      {item("a", Outcome::Colpito, {typed(300)})}});
  QByteArray noTime = good;
  noTime.replace(";300;", ";;");
  QByteArray belowZero = good;
  belowZero.replace(";300;", ";-5;");
  KeyBook book;
  feed(book, good + noTime + belowZero);
  EXPECT_EQ(book.contradictoryRows(), 2);
  EXPECT_EQ(book.pupils().at(0).keys, (KeyTable{{u'A', figures(1, 1, 0, 0, 300)}}));
}

TEST(KeyBook, EscapeAmongTheWrongKeysIsNoError) {
  // The game never records it; a copied or edited log might.
  QByteArray row = detailRows({"r1", "Rossi Mario", "Liv.1 - a", at("2026-03-02T10:05:00"), false,
                               {item("a", Outcome::Colpito, {typed(300, "sd")})}});
  row.replace(";sd\r", ";s\x1B" "d\r");
  KeyBook book;
  feed(book, row);
  EXPECT_EQ(book.pupils().at(0).keys, (KeyTable{{u'A', figures(1, 1, 0, 2, 300, {{u's', 1}, {u'd', 1}})}}));
}

TEST(KeyBook, EveryWrongKeyCountsOnceAsTyped) {
  // Backspace, Enter and a key outside the file's set, as the game writes
  // them: three errors, each its own key typed instead.
  const QByteArray row = detailRows({"r1", "Rossi Mario", "Liv.1 - a", at("2026-03-02T10:05:00"), false,
                                     {item("a", Outcome::Colpito, {typed(300, QString::fromUtf8("\b\r→"))})}});
  KeyBook book;
  feed(book, row);
  EXPECT_EQ(book.pupils().at(0).keys,
            (KeyTable{{u'A', figures(1, 1, 0, 3, 300, {{u'\b', 1}, {u'\r', 1}, {QChar(0x2192), 1}})}}));
}

TEST(KeyBook, ARoundIsAbandonedWhenEscapeCameBeforeItsFortiethItem) {
  // As the class table counts it from how far the round got: Escape on the
  // 40th item leaves a finished round, in both.
  struct Case {
    int items;
    bool escape;
    bool abandoned;
  };
  const Case cases[] = {{40, true, false}, {39, true, true}, {1, true, true}, {40, false, false}};
  for (const Case& c : cases) {
    std::vector<ItemRecord> items;
    for (int i = 1; i <= c.items; ++i) {
      items.push_back(item("a", i == c.items && c.escape ? Outcome::Interrotto : Outcome::Colpito,
                           {i == c.items && c.escape ? untyped() : typed(300)}));
    }
    KeyBook book;
    feed(book, detailRows({"r1", "Rossi Mario", "Liv.1 - a", at("2026-03-02T10:05:00"), c.escape, items}));
    ASSERT_EQ(book.pupils().at(0).rounds.size(), 1u);
    EXPECT_EQ(book.pupils().at(0).rounds[0].abandoned, c.abandoned) << c.items << " items";
  }
}

TEST(KeyBook, KeepsOnlyWhatItIsAskedFor) {
  KeyBook book(KeyBook::Options{false, false, false});
  feed(book, classLog());
  const std::vector<PupilKeys> pupils = book.pupils();
  EXPECT_EQ(find(pupils, "mario rossi")->keys.at(u'È'), figures(2, 2, 0, 1, 800));
  EXPECT_TRUE(find(pupils, "mario rossi")->rounds.empty());
  EXPECT_TRUE(book.keysOf({}, {}, QDate(2026, 3, 2), {}).empty());
}

TEST(HardKeys, TheHardestByRateAmongKeysMetOftenEnough) {
  const KeyTable keys = {
      {u'A', figures(20, 18, 2, 0, 0)},              // 10%
      {u'B', figures(3, 0, 3, 3, 0)},                // 200%, but met only 3 times
      {u'Q', figures(12, 7, 5, 2, 0, {{u'a', 2}})},  // 7/12
      {u'W', figures(24, 10, 14, 0, 0)},             // 7/12 too, met more often
      {u'Z', figures(10, 10, 0, 0, 0)},              // never wrong
  };
  std::vector<QChar> order;
  for (const HardKey& k : hardestKeys(keys, 5, 5)) order.push_back(k.key);
  EXPECT_EQ(order, (std::vector<QChar>{u'W', u'Q', u'A'}));
  EXPECT_EQ(hardestKeys(keys, 1, 1).at(0).key, u'B');
  EXPECT_TRUE(hardestKeys(keys, 0, 1).empty());
}

TEST(HardKeys, SentencesReadAsTheTeacherSaysThem) {
  struct Case {
    QChar key;
    KeyFigures figures;
    QString sentence;
  };
  const Case cases[] = {
      {u'Q', figures(12, 7, 5, 2, 0, {{u'a', 2}}), "Q: 7 errori su 12, di solito premi A"},
      {u'È', figures(5, 4, 1, 0, 0), "È: 1 errore su 5"},
      {u'M', figures(4, 1, 3, 6, 0, {{u'n', 4}, {u'N', 1}, {u' ', 1}}), "M: 9 errori su 4, di solito premi N"},
      {u'.', figures(8, 6, 0, 2, 0, {{u' ', 2}}), ".: 2 errori su 8, di solito premi lo spazio"},
      {u' ', figures(3, 2, 1, 0, 0), "Spazio: 1 errore su 3"},
      {u'E', figures(6, 4, 2, 3, 0, {{u'\b', 2}, {u'e', 1}}), "E: 5 errori su 6, di solito premi Backspace"},
      {u'O', figures(6, 5, 1, 1, 0, {{u'\r', 1}}), "O: 2 errori su 6, di solito premi Invio"},
  };
  for (const Case& c : cases) EXPECT_EQ(hardKeySentence({c.key, c.figures}), c.sentence);
}
