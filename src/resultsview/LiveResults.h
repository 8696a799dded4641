// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rounds of one or more logs, kept up to date while the view is open:
// every log is followed from where it was last read, prompted by the file
// system's change notices and, for shared folders that send none, by a
// check every half second.

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

#include "resultsview/LogTail.h"
#include "resultsview/PupilNames.h"
#include "resultsview/ResultsBook.h"

namespace zembrolle {

class LiveResults : public QObject {
  Q_OBJECT

 public:
  explicit LiveResults(QObject* parent = nullptr);

  // Follows these logs from now on, reading them whole first.
  void open(const QStringList& logPaths);
  // Names the teacher merged into one pupil; the rounds are grouped again.
  void setMerges(const PupilMerges& merges);
  // Reads what is new in every log now; the timer and the notices call it.
  void refresh();

  const ResultsBook& book() const { return book_; }
  QStringList logPaths() const;
  QStringList unreadableLogs() const;
  int unreadableLines() const;
  // Of those, the lines too long for any round.
  int longLines() const;
  // For each log that could not be read, what the teacher is told:
  // "non trovo: ...", "non è un file: ...", "non posso leggere: ...".
  QStringList logProblems() const;

 signals:
  // New rounds were added for these pupils (indexes into book().pupils()).
  void roundsAdded(const QList<int>& pupils, int rounds);
  // The book was read again from the start.
  void reset();
  // The unread lines or the logs that cannot be read changed, with no
  // round added.
  void problemsChanged();

 private:
  void watch();
  // What problemsChanged() watches, in one value.
  QString problemsState() const;

  std::vector<std::unique_ptr<LogTail>> tails_;
  ResultsBook book_;
  QFileSystemWatcher watcher_;
  QTimer poll_;
};

}  // namespace zembrolle
