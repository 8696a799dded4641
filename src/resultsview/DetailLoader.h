// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads detailed logs whole on a worker thread, so a year of a big class
// (hundreds of megabytes) loads while the window stays responsive: the
// caller's thread gets the progress, the figures in batches and, at the
// end, the tails that go on following the logs from where the load ended.

#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

#include "resultsview/DetailTail.h"
#include "resultsview/KeyBook.h"

namespace zembrolle {

struct DetailLoad {
  std::vector<DetailTail> tails;  // in the order of the paths, each at its end
  bool stopped = false;           // stop() came first: the figures are partial
};

class DetailLoader : public QObject {
  Q_OBJECT

 public:
  explicit DetailLoader(QObject* parent = nullptr);
  ~DetailLoader() override;

  // Starts reading these logs; a load under way is stopped first and sends
  // nothing more.
  void start(const QStringList& paths, KeyBook::Options options = {});
  // Stops the load at the next line end; finished() follows.
  void stop();
  bool running() const { return thread_ != nullptr && thread_->isRunning(); }
  // A batch is handed over every so many rows (at the next round): often
  // enough to show the figures grow, rarely enough that merging them costs
  // the window nothing. For the loads started after.
  void setBatchRows(qint64 rows) { batchRows_ = rows; }

 signals:
  // Bytes read of all the logs, and their size when the load started.
  void progress(qint64 read, qint64 total);
  // The figures of the rows read since the last batch, cut between rounds:
  // merge it into the book the previous batches went to.
  void batch(std::shared_ptr<zembrolle::KeyBook> book);
  void finished(std::shared_ptr<zembrolle::DetailLoad> load);

 private:
  void wait();

  QThread* thread_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stop_;
  quint64 generation_ = 0;
  qint64 batchRows_ = 200'000;  // signals of an older load are dropped
};

}  // namespace zembrolle
