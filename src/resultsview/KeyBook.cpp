// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/KeyBook.h"

#include <QSet>

#include <algorithm>
#include <limits>

#include "results/CsvLogFormat.h"

namespace zembrolle {
namespace {

constexpr char16_t Escape = 0x1B;

void addTable(KeyTable& to, const KeyTable& from) {
  for (const auto& [key, figures] : from) to[key].add(figures);
}

void count(KeyFigures& figures, const DetailRow& row, int wrongKeys, bool typedInstead) {
  ++figures.expected;
  if (row.state == CharRecord::State::Typed) {
    ++figures.right;
    figures.millisSum += *row.millis;
  } else {
    ++figures.missed;
  }
  figures.errors += wrongKeys;
  if (wrongKeys == 0 || !typedInstead) return;
  for (const QChar typed : row.wrongKeys) {
    if (typed != Escape) ++figures.typedInstead[typed];
  }
}

// A pupil's rounds in the order they ended, names merged.
void sortRounds(PupilKeys& pupil) {
  std::stable_sort(pupil.rounds.begin(), pupil.rounds.end(),
                   [](const RoundKeys& a, const RoundKeys& b) { return a.end < b.end; });
}

}  // namespace

bool countsForKeys(const DetailRow& row) {
  return row.outcome != ItemRecord::Outcome::Interrotto && row.state != CharRecord::State::NotReached;
}

int wrongKeyCount(const DetailRow& row) {
  return static_cast<int>(row.wrongKeys.size() - row.wrongKeys.count(QChar(Escape)));
}

KeyBook::Name& KeyBook::nameOf(const QString& spelling) {
  if (name_ && spelling == spelling_) return *name_;
  spelling_ = spelling;
  name_ = &names_[pupilKey(spelling)];
  return *name_;
}

void KeyBook::startRound(const DetailRow& row) {
  roundId_ = row.roundId;
  itemPosition_ = 0;
  if (row.roundEnd >= name_->latest || name_->name.isEmpty()) {
    name_->latest = row.roundEnd;
    name_->name = row.nomeAlunno.simplified();
  }
  day_ = options_.days ? &name_->days[row.roundEnd.date().toJulianDay()] : nullptr;
  if (!options_.rounds) return;
  RoundKeys round;
  round.roundId = row.roundId;
  round.start = row.roundStart;
  round.end = row.roundEnd;
  round.esercizio = row.esercizio;
  round.livello = levelOfExercise(row.esercizio);
  round.abandoned = row.abandoned;
  name_->rounds.push_back(std::move(round));
}

void KeyBook::add(const DetailRow& row) {
  ++rows_;
  if (row.state == CharRecord::State::Typed && (!row.millis || *row.millis < 0)) {
    ++contradictory_;
    return;
  }
  const Name* before = name_;
  nameOf(row.nomeAlunno);
  if (name_ != before || row.roundId != roundId_) startRound(row);
  RoundKeys* round = options_.rounds ? &name_->rounds.back() : nullptr;
  if (row.itemPosition != itemPosition_) {
    itemPosition_ = row.itemPosition;
    if (round) {
      ++round->items;
      if (row.outcome == ItemRecord::Outcome::Atterrato) ++round->itemsLanded;
    }
  }
  if (!countsForKeys(row)) return;
  const int wrongKeys = wrongKeyCount(row);
  const QChar key = keyOf(row.character);
  count(name_->total[key], row, wrongKeys, options_.typedInstead);
  if (day_) count((*day_)[key], row, wrongKeys, options_.typedInstead);
  if (!round) return;
  ++round->characters;
  if (row.state == CharRecord::State::Typed) {
    if (wrongKeys == 0) ++round->rightFirstKey;
    ++round->typed;
    round->millisSum += *row.millis;
  }
}

void KeyBook::merge(KeyBook&& later) {
  for (auto& [key, from] : later.names_) {
    const auto found = names_.find(key);
    if (found == names_.end()) {
      names_.emplace(key, std::move(from));
      continue;
    }
    Name& to = found->second;
    if (from.latest >= to.latest) {
      to.latest = from.latest;
      to.name = from.name;
    }
    addTable(to.total, from.total);
    for (const auto& [day, table] : from.days) addTable(to.days[day], table);
    to.rounds.insert(to.rounds.end(), std::make_move_iterator(from.rounds.begin()),
                     std::make_move_iterator(from.rounds.end()));
  }
  rows_ += later.rows_;
  contradictory_ += later.contradictory_;
  // The next row starts a round of its own.
  name_ = nullptr;
  day_ = nullptr;
  spelling_.clear();
  roundId_ = later.roundId_;
  later.clear();
}

void KeyBook::clear() {
  names_.clear();
  rows_ = 0;
  contradictory_ = 0;
  spelling_.clear();
  name_ = nullptr;
  roundId_.clear();
  day_ = nullptr;
  itemPosition_ = 0;
}

void KeyBook::addName(PupilKeys& pupil, QDateTime& latest, const Name& name) {
  if (pupil.name.isEmpty() || name.latest > latest) {
    latest = name.latest;
    pupil.name = name.name;
  }
  addTable(pupil.keys, name.total);
  pupil.rounds.insert(pupil.rounds.end(), name.rounds.begin(), name.rounds.end());
}

std::vector<PupilKeys> KeyBook::pupils(const PupilMerges& merges) const {
  std::map<QString, PupilKeys> groups;
  std::map<QString, QDateTime> latest;
  for (const auto& [key, name] : names_) {
    const QString pupil = merges.pupilOf(key);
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
  for (const auto& entry : names_) pupils.insert(merges.pupilOf(entry.first));
  return std::size_t(pupils.size());
}

KeyTable KeyBook::keysOf(const PupilMerges& merges, const QStringList& pupils, QDate from, QDate to) const {
  KeyTable table;
  const bool wholeTime = !from.isValid() && !to.isValid();
  const qint64 first = from.isValid() ? from.toJulianDay() : std::numeric_limits<qint64>::min();
  const qint64 last = to.isValid() ? to.toJulianDay() : std::numeric_limits<qint64>::max();
  for (const auto& [key, name] : names_) {
    if (!pupils.isEmpty() && !pupils.contains(merges.pupilOf(key))) continue;
    if (wholeTime) {
      addTable(table, name.total);
      continue;
    }
    for (auto day = name.days.lower_bound(first); day != name.days.end() && day->first <= last; ++day) {
      addTable(table, day->second);
    }
  }
  return table;
}

}  // namespace zembrolle
