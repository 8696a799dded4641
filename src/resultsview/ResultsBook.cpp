// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/ResultsBook.h"

#include <algorithm>

namespace zembrolle {

namespace {

// What a line of the logs says of its round.
std::size_t contentHash(const LoggedRound& round) {
  return qHashMulti(0, round.nomeAlunno, round.esercizio, round.quando, round.punti, round.errori,
                    round.avanzamento, round.livello);
}

bool sameContent(const LoggedRound& one, const LoggedRound& other) {
  return one.nomeAlunno == other.nomeAlunno && one.esercizio == other.esercizio && one.quando == other.quando &&
         one.punti == other.punti && one.errori == other.errori && one.avanzamento == other.avanzamento &&
         one.livello == other.livello;
}

}  // namespace

bool ResultsBook::holds(const LoggedRound& round, std::size_t hash) const {
  for (auto it = byContent_.constFind(hash); it != byContent_.cend() && it.key() == hash; ++it) {
    if (sameContent(rounds_[static_cast<std::size_t>(*it)], round)) return true;
  }
  return false;
}

QString ResultsBook::shared(const QString& text) {
  const auto found = texts_.constFind(text);
  if (found != texts_.cend()) return *found;
  texts_.insert(text);
  return text;
}

QList<int> ResultsBook::add(QList<LoggedRound> rounds) {
  QList<int> touched;
  QSet<int> seen;
  // Room for a whole log at once; a round or two at a time grows the store
  // by doubling, never by moving every round for each new one.
  const std::size_t needed = rounds_.size() + static_cast<std::size_t>(rounds.size());
  if (needed > rounds_.capacity()) rounds_.reserve(std::max(needed, 2 * rounds_.capacity()));
  for (LoggedRound& round : rounds) {
    const std::size_t hash = contentHash(round);
    if (holds(round, hash)) {
      ++repeated_;
      continue;
    }
    round.esercizio = shared(round.esercizio);
    byContent_.insert(hash, static_cast<int>(rounds_.size()));
    rounds_.push_back(std::move(round));
    const int index = group(static_cast<int>(rounds_.size()) - 1);
    if (!seen.contains(index)) {
      seen.insert(index);
      touched.append(index);
    }
  }
  return touched;
}

int ResultsBook::group(int roundIndex) {
  LoggedRound& round = rounds_[static_cast<std::size_t>(roundIndex)];
  int index = -1;
  const auto spelt = bySpelling_.constFind(round.nomeAlunno);
  if (spelt != bySpelling_.cend()) {
    index = *spelt;
    round.nomeAlunno = spelt.key();  // one copy of each spelling
  } else {
    const QString key = merges_.pupilOf(pupilKey(round.nomeAlunno));
    index = byKey_.value(key, -1);
    if (index < 0) {
      index = static_cast<int>(pupils_.size());
      byKey_.insert(key, index);
      pupils_.push_back({key, round.nomeAlunno.simplified(), round.quando, {}});
    }
    bySpelling_.insert(round.nomeAlunno, index);
  }
  Pupil& pupil = pupils_[static_cast<std::size_t>(index)];
  // Ties go to the round read later: it was written later.
  if (round.quando >= pupil.latest) {
    pupil.latest = round.quando;
    if (pupil.name != round.nomeAlunno) pupil.name = round.nomeAlunno.simplified();
  }
  pupil.rounds.push_back(roundIndex);
  return index;
}

QString ResultsBook::ownName(int pupil) const {
  const Pupil& p = pupils_[static_cast<std::size_t>(pupil)];
  const LoggedRound* latest = nullptr;
  for (const int index : p.rounds) {
    const LoggedRound& round = rounds_[static_cast<std::size_t>(index)];
    if (pupilKey(round.nomeAlunno) == p.key && (latest == nullptr || round.quando >= latest->quando)) {
      latest = &round;
    }
  }
  if (latest) return latest->nomeAlunno.simplified();
  // Only merged names have rounds: the pupil as the teacher chose it.
  for (const PupilMerges::Merge& merge : merges_.merges()) {
    if (pupilKey(merge.pupil) == p.key) return merge.pupil;
  }
  return p.key;
}

void ResultsBook::setMerges(PupilMerges merges) {
  merges_ = std::move(merges);
  pupils_.clear();
  byKey_.clear();
  bySpelling_.clear();
  for (int i = 0; i < static_cast<int>(rounds_.size()); ++i) group(i);
}

void ResultsBook::clear() {
  rounds_.clear();
  pupils_.clear();
  byKey_.clear();
  bySpelling_.clear();
  texts_.clear();
  byContent_.clear();
  repeated_ = 0;
}

}  // namespace zembrolle
