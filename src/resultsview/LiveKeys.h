// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The key figures of the detailed logs, kept up to date while the view is
// open: the logs are read whole on a worker thread first (a year of a big
// class takes a while; the window answers meanwhile and shows how far it
// got), then followed from where that reading ended, as the other logs are.

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

#include "resultsview/DetailLoader.h"
#include "resultsview/DetailTail.h"
#include "resultsview/KeyBook.h"
#include "resultsview/PupilNames.h"

namespace zembrolle {

class LiveKeys : public QObject {
  Q_OBJECT

 public:
  explicit LiveKeys(QObject* parent = nullptr);

  // Reads these detailed logs from the start, then follows them.
  void open(const QStringList& logPaths, const PupilMerges& merges);
  void setMerges(const PupilMerges& merges);
  // Reads what is new in every log now; a timer calls it once loaded.
  void refresh();

  bool loading() const { return loading_; }
  // Every pupil with rows in the logs; with dates, the figures and rounds of
  // the rounds ended from `from` to `to` (either open when null), pupils
  // without any there left out.
  std::vector<PupilKeys> pupils(const QDate& from = {}, const QDate& to = {}) const;
  // The one pupil whose key is `key`, as pupils(from, to) has it, built
  // without the others; none when that pupil is not among them.
  std::optional<PupilKeys> pupil(const QString& key, const QDate& from = {}, const QDate& to = {}) const;
  // How many pupils pupils() has, counted without building their figures.
  std::size_t pupilCount() const;
  int unreadableLines() const;

 signals:
  // Bytes read of all the logs, and their size when the reading started.
  void progress(qint64 read, qint64 total);
  // The figures changed: new rows, a reading finished, other merges.
  void changed();

 private:
  void loaded(const std::shared_ptr<DetailLoad>& load);
  // Keeps of `pupil` the rounds ended from `from` to `to` and their
  // figures; false when none is left.
  bool keepPeriod(PupilKeys& pupil, const QDate& from, const QDate& to) const;

  QStringList paths_;
  PupilMerges merges_;
  KeyBook book_;
  DetailLoader loader_;
  std::vector<DetailTail> tails_;
  QTimer poll_;
  bool loading_ = false;
};

}  // namespace zembrolle
