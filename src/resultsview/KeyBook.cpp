// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/KeyBook.h"

#include <QSet>

#include <algorithm>
#include <limits>

#include "results/CsvLogFormat.h"
#include "typing/RoundRecord.h"

namespace zembrolle {
namespace {

// Escape is recorded among a row's wrong keys when the pupil abandons; it is never counted as an
// error nor listed among the keys typed instead.
constexpr char16_t Escape = 0x1B;

// Adds each key's figures to the same key in `to`, making the entry when `to` has none; keys found
// only in `to` are left as they are.
void addTable(KeyTable& to, const KeyTable& from) {
  for (const auto& [key, figures] : from) to[key].add(figures);
}

// Errors are added even when the keys typed instead are not kept. `wrongKeys` comes without
// Escape, and so does the tally below: wrong keys "x" then Escape give errors + 1 and
// typedInstead['x'] + 1.
void countErrors(KeyFigures& figures, const DetailRow& row, int wrongKeys, bool typedInstead) {
  figures.errors += wrongKeys;
  if (wrongKeys == 0 || !typedInstead) return;
  for (const QChar typed : row.wrongKeys) {
    if (typed != Escape) ++figures.typedInstead[typed];
  }
}

// Each counted row is one expectation, typed rows adding to right and to the time sum and the rest
// to missed, so expected = right + missed holds. A typed row always has a time here, because add()
// drops typed rows without one or with a negative one.
void count(KeyFigures& figures, const DetailRow& row, int wrongKeys, bool typedInstead) {
  ++figures.expected;
  if (row.state == CharRecord::State::Typed) {
    ++figures.right;
    figures.millisSum += *row.millis;
  } else {
    ++figures.missed;
  }
  countErrors(figures, row, wrongKeys, typedInstead);
}

// The figures of a round's rows read apart from its first ones.
void addRoundFigures(RoundKeys& to, const RoundKeys& from) {
  // A round stays abandoned only if every part of it was; its id, start, end, exercise and level
  // stay those of the part read first.
  to.abandoned = to.abandoned && from.abandoned;
  to.items += from.items;
  to.itemsLanded += from.itemsLanded;
  to.characters += from.characters;
  to.rightFirstKey += from.rightFirstKey;
  to.typed += from.typed;
  to.millisSum += from.millisSum;
}

// A pupil's rounds in the order they ended, names merged.
void sortRounds(PupilKeys& pupil) {
  // Stable, so rounds with equal ends keep the order they were added in: names in key order, then
  // each name's own order.
  std::stable_sort(pupil.rounds.begin(), pupil.rounds.end(),
                   [](const RoundKeys& a, const RoundKeys& b) { return a.end < b.end; });
}

}  // namespace

bool countsForKeys(const DetailRow& row) {
  // Rows of an interrupted item and characters never reached are no attempts; add() still counts
  // their wrong keys as errors.
  return row.outcome != ItemRecord::Outcome::Interrotto && row.state != CharRecord::State::NotReached;
}

int wrongKeyCount(const DetailRow& row) {
  // For wrong keys "ab" followed by Escape: 3 - 1 = 2.
  return static_cast<int>(row.wrongKeys.size() - row.wrongKeys.count(QChar(Escape)));
}

KeyBook::Name& KeyBook::nameOf(const QString& spelling) {
  // Consecutive rows of one spelling skip pupilKey and the map lookup. The pointer into names_
  // stays valid while names are added, because std::map never moves its nodes; clear() and merge()
  // reset it.
  if (name_ && spelling == spelling_) return *name_;
  spelling_ = spelling;
  nameKey_ = pupilKey(spelling);
  name_ = &names_[nameKey_];
  return *name_;
}

void KeyBook::startRound(const DetailRow& row) {
  roundId_ = row.roundId;
  // The shown spelling is that of the round ending last; on equal ends the round read later wins.
  if (row.roundEnd >= name_->latest || name_->name.isEmpty()) {
    name_->latest = row.roundEnd;
    name_->name = row.nomeAlunno.simplified();
  }
  // A round's rows all go to the day its round ended, even when the round ran past midnight.
  day_ = options_.days ? &name_->days[row.roundEnd.date().toJulianDay()] : nullptr;
  if (!options_.rounds) return;
  // A round already placed under the same name key, such as the second part of a delivery, gets
  // its summary back. An empty id is never noted, so every run of rows without an id makes a
  // summary of its own.
  if (!row.roundId.isEmpty()) {
    const auto known = roundPlaces_.find(row.roundId);
    if (known != roundPlaces_.end() && known->second.first == nameKey_) {
      round_ = known->second.second;
      return;
    }
  }
  RoundKeys round;
  round.roundId = row.roundId;
  round.start = row.roundStart;
  round.end = row.roundEnd;
  round.esercizio = row.esercizio;
  round.livello = levelOfExercise(row.esercizio);
  round.abandoned = row.abandoned;
  // An index rather than a pointer, because a later push_back may move the vector's elements.
  round_ = name_->rounds.size();
  name_->rounds.push_back(std::move(round));
  if (!row.roundId.isEmpty()) roundPlaces_[row.roundId] = {nameKey_, round_};
}

void KeyBook::add(const DetailRow& row) {
  ++rows_;
  // Such rows are counted in rows_ and contradictory_ but in none of the figures, and they do not
  // change the round being read.
  if (row.state == CharRecord::State::Typed && (!row.millis || *row.millis < 0)) {
    ++contradictory_;
    return;
  }
  // The record may be shared with other books, so a row read by any of them stops here, after
  // being counted in rows_.
  const RoundRows::Seen seen = rowsRead_->see(row);
  if (seen == RoundRows::Seen::Again) return;
  const Name* before = name_;
  nameOf(row.nomeAlunno);
  // A change of name or of round id always goes through startRound, so name_ is set, and round_ is
  // valid for name_, from here on.
  if (name_ != before || row.roundId != roundId_) startRound(row);
  RoundKeys* round = options_.rounds ? &name_->rounds[round_] : nullptr;
  if (seen == RoundRows::Seen::FirstOfItem && round) {
    ++round->items;
    if (row.outcome == ItemRecord::Outcome::Atterrato) ++round->itemsLanded;
    // Escape on the last item still reached it: the class table, which
    // knows only how far a round got, counts that round finished too.
    if (row.itemPosition >= ItemsPerRound) round->abandoned = false;
  }
  const int wrongKeys = wrongKeyCount(row);
  const QChar key = keyOf(row.character);
  if (!countsForKeys(row)) {
    // Escape cut the item short: the character was no attempt, but the
    // wrong keys typed for it before were errors all the same.
    if (wrongKeys > 0) {
      // Only errors: the character adds nothing to expected, right or missed, and nothing to the
      // round's summary.
      countErrors(name_->total[key], row, wrongKeys, options_.typedInstead);
      if (day_) countErrors((*day_)[key], row, wrongKeys, options_.typedInstead);
    }
    return;
  }
  count(name_->total[key], row, wrongKeys, options_.typedInstead);
  if (day_) count((*day_)[key], row, wrongKeys, options_.typedInstead);
  if (!round) return;
  ++round->characters;
  if (row.state == CharRecord::State::Typed) {
    // A typed character with no wrong key was right at its first key.
    if (wrongKeys == 0) ++round->rightFirstKey;
    ++round->typed;
    round->millisSum += *row.millis;
  }
}

void KeyBook::merge(KeyBook&& later) {
  // A book that has read nothing takes the later book's record, so rows read by the later one are
  // still known as read here.
  if (rows_ == 0) rowsRead_ = later.rowsRead_;
  for (auto& [key, from] : later.names_) {
    const auto found = names_.find(key);
    if (found == names_.end()) {
      // A name new to this book moves over whole, and its rounds' places are noted so that later
      // rows or merges find them.
      Name& added = names_.emplace(key, std::move(from)).first->second;
      for (std::size_t i = 0; i < added.rounds.size(); ++i) {
        if (!added.rounds[i].roundId.isEmpty()) roundPlaces_[added.rounds[i].roundId] = {key, i};
      }
      continue;
    }
    Name& to = found->second;
    // `>=` lets the later book's spelling win on equal ends, as startRound does.
    if (from.latest >= to.latest) {
      to.latest = from.latest;
      to.name = from.name;
    }
    addTable(to.total, from.total);
    for (const auto& [day, table] : from.days) addTable(to.days[day], table);
    for (RoundKeys& round : from.rounds) {
      // The rest of a round whose first rows this book read.
      const auto known = round.roundId.isEmpty() ? roundPlaces_.end() : roundPlaces_.find(round.roundId);
      if (known != roundPlaces_.end() && known->second.first == key) {
        addRoundFigures(to.rounds[known->second.second], round);
        continue;
      }
      if (!round.roundId.isEmpty()) roundPlaces_[round.roundId] = {key, to.rounds.size()};
      to.rounds.push_back(std::move(round));
    }
  }
  rows_ += later.rows_;
  contradictory_ += later.contradictory_;
  // The next row starts a round of its own.
  name_ = nullptr;
  day_ = nullptr;
  spelling_.clear();
  roundId_ = later.roundId_;
  // The later book is left empty, with a record of its own.
  later.clear();
}

void KeyBook::clear() {
  names_.clear();
  rows_ = 0;
  contradictory_ = 0;
  spelling_.clear();
  nameKey_.clear();
  name_ = nullptr;
  roundId_.clear();
  day_ = nullptr;
  rowsRead_ = std::make_shared<RoundRows>();
  roundPlaces_.clear();
  round_ = 0;
}

void KeyBook::addName(PupilKeys& pupil, QDateTime& latest, const Name& name) {
  // The first name always sets the spelling, even without a valid end. After that, only a strictly
  // later end replaces it, so on a tie the earlier name in key order keeps it.
  if (pupil.name.isEmpty() || name.latest > latest) {
    latest = name.latest;
    pupil.name = name.name;
  }
  addTable(pupil.keys, name.total);
  // Rounds are appended as they come; pupils() and pupil() sort them once every name has been
  // added.
  pupil.rounds.insert(pupil.rounds.end(), name.rounds.begin(), name.rounds.end());
}

std::vector<PupilKeys> KeyBook::pupils(const PupilMerges& merges) const {
  std::map<QString, PupilKeys> groups;
  std::map<QString, QDateTime> latest;
  for (const auto& [key, name] : names_) {
    const QString pupil = merges.pupilOf(key);
    // Several names can land in one group; operator[] makes the group on first sight.
    PupilKeys& group = groups[pupil];
    group.key = pupil;
    addName(group, latest[pupil], name);
  }
  std::vector<PupilKeys> result;
  result.reserve(groups.size());
  for (auto& [key, group] : groups) {
    sortRounds(group);
    result.push_back(std::move(group));
  }
  return result;
}

std::optional<PupilKeys> KeyBook::pupil(const PupilMerges& merges, const QString& key) const {
  std::optional<PupilKeys> found;
  QDateTime latest;
  for (const auto& [nameKey, name] : names_) {
    if (merges.pupilOf(nameKey) != key) continue;
    if (!found) {
      found.emplace();
      found->key = key;
    }
    addName(*found, latest, name);
  }
  if (found) sortRounds(*found);
  return found;
}

std::size_t KeyBook::pupilCount(const PupilMerges& merges) const {
  QSet<QString> pupils;
  // The same grouping as pupils(), counting distinct pupil keys only.
  for (const auto& entry : names_) pupils.insert(merges.pupilOf(entry.first));
  return std::size_t(pupils.size());
}

KeyTable KeyBook::keysOf(const PupilMerges& merges, const QStringList& pupils, QDate from, QDate to) const {
  KeyTable table;
  // With neither date valid the totals are used; with one date invalid, that side is open through
  // the qint64 limits. A book made without days returns an empty table for any date limit.
  const bool wholeTime = !from.isValid() && !to.isValid();
  const qint64 first = from.isValid() ? from.toJulianDay() : std::numeric_limits<qint64>::min();
  const qint64 last = to.isValid() ? to.toJulianDay() : std::numeric_limits<qint64>::max();
  for (const auto& [key, name] : names_) {
    if (!pupils.isEmpty() && !pupils.contains(merges.pupilOf(key))) continue;
    if (wholeTime) {
      addTable(table, name.total);
      continue;
    }
    // Days are keyed by Julian day, so lower_bound starts at the first day on or after `from`, and
    // the loop stops after `to`.
    for (auto day = name.days.lower_bound(first); day != name.days.end() && day->first <= last; ++day) {
      addTable(table, day->second);
    }
  }
  return table;
}

}  // namespace zembrolle
