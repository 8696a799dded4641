// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every round read from the logs, grouped by pupil. Rounds are the same
// pupil's when their names are equal after trimming, collapsing runs of
// blanks and ignoring case; a pupil is shown with the spelling of the
// latest round.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <vector>

#include "results/LoggedRound.h"

namespace zembrolle {

// The name two rounds of the same pupil share.
QString pupilKey(const QString& name);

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
  void clear();

  const std::vector<LoggedRound>& rounds() const { return rounds_; }
  const std::vector<Pupil>& pupils() const { return pupils_; }
  // The pupil of that key, or -1.
  int pupilIndex(const QString& key) const { return byKey_.value(key, -1); }

 private:
  // Texts repeat from round to round; one copy of each is kept.
  QString shared(const QString& text);

  std::vector<LoggedRound> rounds_;
  std::vector<Pupil> pupils_;
  QHash<QString, int> byKey_;
  QHash<QString, int> bySpelling_;  // a name as written: its pupil, without working out the key
  QSet<QString> texts_;
};

}  // namespace zembrolle
