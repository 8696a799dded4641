// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every round read from the logs, grouped by pupil. A round read twice
// (same pupil, exercise, figures and end to the second: a computer that
// could not read back whether its delivery arrived sent it again) is kept
// once. Rounds are the same
// pupil's when their names differ only in case, blanks or word order
// (pupilKey), or when the teacher merged the names; a pupil is shown with
// the spelling of the latest round.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <vector>

#include "results/LoggedRound.h"
#include "resultsview/PupilNames.h"

namespace zembrolle {

struct Pupil {
  QString key;
  QString name;                 // the spelling of the latest round, its blanks tidied
  QDateTime latest;             // that round's time
  std::vector<int> rounds;      // indexes into ResultsBook::rounds(), in reading order
};

class ResultsBook {
 public:
  // Adds rounds in the order they were read; returns the pupils they
  // touched (indexes into pupils()).
  QList<int> add(QList<LoggedRound> rounds);
  // Rounds left out of add() because the book held them already.
  int repeatedRounds() const { return repeated_; }
  void clear();
  // Groups every round again under these merges, and the rounds added later.
  void setMerges(PupilMerges merges);
  const PupilMerges& merges() const { return merges_; }

  const std::vector<LoggedRound>& rounds() const { return rounds_; }
  const std::vector<Pupil>& pupils() const { return pupils_; }
  // The pupil of that key, or -1.
  int pupilIndex(const QString& key) const { return byKey_.value(key, -1); }
  // A name that is the pupil itself, not one merged into it: the latest
  // spelling of the pupil's own rounds (the name shown may be a merged
  // one's). Merging it moves the whole pupil, its merged names with it.
  QString ownName(int pupil) const;

 private:
  // Texts repeat from round to round; one copy of each is kept.
  QString shared(const QString& text);
  // The pupil of the round at `index`, made when new.
  int group(int index);
  // Whether the book holds a round equal to `round` already.
  bool holds(const LoggedRound& round, std::size_t hash) const;

  std::vector<LoggedRound> rounds_;
  std::vector<Pupil> pupils_;
  QHash<QString, int> byKey_;
  QHash<QString, int> bySpelling_;  // a name as written: its pupil, without working out the key
  QSet<QString> texts_;
  QMultiHash<std::size_t, int> byContent_;  // each round's hash: its index
  int repeated_ = 0;
  PupilMerges merges_;
};

}  // namespace zembrolle
