// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One name, one pupil. Pupils type their names as they please ("mario
// rossi", "Rossi Mario", "ROSSI  MARIO "): names that differ only in case,
// blanks or word order are one pupil. Beyond that the teacher says "this
// name is that pupil"; those merges live in a small file in the teacher's
// folder, beside the logs, which are never rewritten. This module alone
// writes and reads that file.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zembrolle {

// The name two rounds of the same pupil share: its words case-folded and
// in alphabetical order, one blank between them.
QString pupilKey(const QString& name);

// Pupils in the alphabetical order of their shown names whatever the
// capitals, their keys keeping the order fixed among equal names (keys
// alone would order them by first name).
bool shownBefore(const QString& name, const QString& key, const QString& otherName, const QString& otherKey);

inline constexpr char MergesFileName[] = "ZembNomiUniti.txt";
// Beside it: locked while a view changes it.
inline constexpr char MergesLockFileName[] = "ZembNomiUniti.lock";

class PupilMerges {
 public:
  struct Merge {
    QString name;   // as the teacher saw it, blanks tidied
    QString pupil;  // the pupil it belongs to, likewise
    bool operator==(const Merge&) const = default;
  };

  // The rounds under `name` are `pupil`'s from now on, replacing what
  // `name` was merged with before. False when they are one pupil already,
  // or when a name is empty or longer than any name a pupil types.
  bool merge(const QString& name, const QString& pupil);
  // The rounds under `name` are its own again.
  bool unmerge(const QString& name);

  // The key of the pupil whose rounds `key` (a pupilKey) names, every merge
  // followed; `key` itself when it is merged with nothing. A merge that
  // would close a loop is refused, so a hand-edited file cannot make one.
  QString pupilOf(const QString& key) const;

  // In the order they were made.
  std::vector<Merge> merges() const;
  bool isEmpty() const { return links_.isEmpty(); }
  // Another folder's merges after these (a later one for the same name wins).
  void add(const PupilMerges& other);
  bool operator==(const PupilMerges& other) const { return merges() == other.merges(); }

 private:
  struct Link {
    QString to;  // a pupilKey
    Merge merge;
    qint64 order = 0;
  };
  QHash<QString, Link> links_;  // by the merged name's key
  qint64 next_ = 0;
};

// The file's bytes: UTF-8, a header line, one merge a line, CR LF.
QByteArray mergesFileBytes(const PupilMerges& merges);

struct MergesRead {
  PupilMerges merges;
  int badLines = 0;      // lines skipped: not a merge
  QStringList unreadable;  // files that exist but cannot be read
};

// Any bytes: lines that hold no merge are skipped and counted; a file far
// larger than any class needs is read only so far.
MergesRead readMergesBytes(QByteArrayView bytes);

// The merges file in `folder`, matched without regard to case; the usual
// name there when none.
QString mergesFileIn(const QString& folder);
// No file: no merges, and nothing unreadable.
MergesRead readMergesFile(const QString& path);
// Written whole to a temporary file that then takes the old one's place, so
// a crash never leaves half a file. False, with the reason, on failure.
bool writeMergesFile(const QString& path, const PupilMerges& merges, QString* error = nullptr);

// One teacher's change to a folder's merges; false when it changes nothing.
using MergesChange = std::function<bool(PupilMerges&)>;
// Applies `change` to what the file holds at this moment, under a lock on
// a file of its own beside it, and writes the file whole: a merge another
// view saved meanwhile, on this computer or another, stays. `now` gets
// the merges the file holds afterwards. False, with the reason, when the
// lock, the reading or the writing failed; a change that changes nothing
// writes nothing and succeeds.
bool changeMergesFile(const QString& path, const MergesChange& change, MergesRead* now = nullptr,
                      QString* error = nullptr);

// The merges of every folder that holds one of `logPaths`, in their order.
MergesRead mergesBesideLogs(const QStringList& logPaths);

}  // namespace zembrolle
