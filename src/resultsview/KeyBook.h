// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The detailed log's rows summed into key figures as they are read: per
// name, the figures of every key in total and day by day, and a summary of
// every round. Rows are never kept, so a year of logs takes the room of its
// pupils, keys, days and rounds, not of its rows. Names are grouped into
// pupils (merges applied) only when asked, so a merge the teacher makes or
// undoes needs no second reading.

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "results/DetailLogFormat.h"
#include "resultsview/KeyFigures.h"
#include "resultsview/PupilNames.h"
#include "resultsview/RoundRows.h"

namespace zembrolle {

// Whether a row counts in the key figures: its character became the next
// one to type (typed or not typed, never "not reached") in an item that was
// completed or landed, not cut short by Escape. The wrong keys of any row
// count among its character's errors.
bool countsForKeys(const DetailRow& row);
// Its wrong keys, Escape left out (it abandons the round; it is no attempt).
int wrongKeyCount(const DetailRow& row);

class KeyBook {
 public:
  struct Options {
    bool days = true;    // figures day by day, for a date range
    bool rounds = true;  // a summary of every round, for the trends
    bool typedInstead = true;  // the keys typed instead, for the hardest keys
  };
  KeyBook() = default;
  explicit KeyBook(Options options) : options_(options) {}
  // The books of one reading share the record of the rows read, so a round
  // read twice, or in two parts, counts once across them.
  KeyBook(Options options, std::shared_ptr<RoundRows> rowsRead)
      : options_(options), rowsRead_(std::move(rowsRead)) {}

  // A row, in the order of the file: the rows of a round follow one
  // another, but a round may come again, whole or in part (a delivery sent
  // twice or in two parts): a row already read is left out, and a round's
  // later rows go to the same round.
  void add(const DetailRow& row);
  // The book of the rows read after this one's, cut between two rounds,
  // made with this one's record of the rows read (or this one empty).
  void merge(KeyBook&& later);
  void clear();
  const std::shared_ptr<RoundRows>& rowsRead() const { return rowsRead_; }

  qint64 rows() const { return rows_; }
  // Rows that contradict themselves (typed without a time), left out.
  int contradictoryRows() const { return contradictory_; }
  // The rows of the round read last: a reader cuts batches between rounds.
  const QString& lastRoundId() const { return roundId_; }

  // The pupils, names grouped by their key and by `merges`, in key order.
  std::vector<PupilKeys> pupils(const PupilMerges& merges = {}) const;
  // The one pupil whose key is `key`, as pupils() has it; none when no name
  // of the book is that pupil's.
  std::optional<PupilKeys> pupil(const PupilMerges& merges, const QString& key) const;
  // How many pupils pupils(merges) has, counted without summing anything.
  std::size_t pupilCount(const PupilMerges& merges = {}) const;
  // The figures summed over the pupils whose keys are in `pupils` (all of
  // them when empty), for the rounds ended from `from` to `to`, both
  // included (no limit on a side left invalid).
  KeyTable keysOf(const PupilMerges& merges = {}, const QStringList& pupils = {}, QDate from = {},
                  QDate to = {}) const;

 private:
  struct Name {
    QString name;      // the spelling of the latest round, blanks tidied
    QDateTime latest;  // that round's end
    KeyTable total;
    std::map<qint64, KeyTable> days;  // by Julian day of the round's end
    std::vector<RoundKeys> rounds;
  };
  Name& nameOf(const QString& spelling);
  // The summary of the row's round, made when new, its place noted.
  RoundKeys& roundOf(const DetailRow& row);
  // Adds a name's figures and rounds to its pupil; `latest` is the end of
  // the pupil's latest round so far, whose spelling names the pupil.
  static void addName(PupilKeys& pupil, QDateTime& latest, const Name& name);
  void startRound(const DetailRow& row);

  Options options_;
  std::map<QString, Name> names_;  // by pupilKey
  qint64 rows_ = 0;
  int contradictory_ = 0;
  // The round being read: the rows that follow are most likely its own.
  QString spelling_;
  QString nameKey_;  // the key of spelling_
  Name* name_ = nullptr;
  QString roundId_;
  KeyTable* day_ = nullptr;
  std::shared_ptr<RoundRows> rowsRead_ = std::make_shared<RoundRows>();
  // Where each round's summary is: its name's key and its index among that
  // name's rounds.
  std::unordered_map<QString, std::pair<QString, std::size_t>> roundPlaces_;
  std::size_t round_ = 0;  // the index of the round being read among name_'s
};

}  // namespace zembrolle
