// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/DetailLoader.h"

#include <QFileInfo>

namespace zembrolle {

DetailLoader::DetailLoader(QObject* parent) : QObject(parent) {}

DetailLoader::~DetailLoader() {
  if (stop_) *stop_ = true;
  wait();
}

void DetailLoader::wait() {
  if (!thread_) return;
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
}

void DetailLoader::stop() {
  if (stop_) *stop_ = true;
}

void DetailLoader::start(const QStringList& paths, KeyBook::Options options) {
  stop();
  wait();
  const quint64 generation = ++generation_;
  auto stopFlag = std::make_shared<std::atomic<bool>>(false);
  stop_ = stopFlag;
  // Hands a result to the caller's thread, unless a newer load began.
  auto send = [this, generation](auto deliver) {
    QMetaObject::invokeMethod(
        this, [this, generation, deliver] {
          if (generation == generation_) deliver();
        },
        Qt::QueuedConnection);
  };
  thread_ = QThread::create([this, paths, options, stopFlag, send, batchRows = batchRows_] {
    qint64 total = 0;
    for (const QString& path : paths) {
      const QFileInfo info(path);
      if (info.isFile()) total += info.size();
    }
    auto load = std::make_shared<DetailLoad>();
    // One record of the rows read for every batch: a round read again in a
    // later batch counts once.
    const auto rowsRead = std::make_shared<RoundRows>();
    auto book = std::make_shared<KeyBook>(options, rowsRead);
    const auto handOver = [&] {
      send([this, full = std::move(book)] { emit batch(full); });
      book = std::make_shared<KeyBook>(options, rowsRead);
    };
    const auto sink = [&](const DetailRow& row) {
      if (book->rows() >= batchRows && row.roundId != book->lastRoundId()) handOver();
      book->add(row);
    };
    qint64 done = 0;  // bytes of the logs read whole
    for (const QString& path : paths) {
      DetailTail tail(path);
      if (!load->stopped) {
        const auto report = [&](qint64 read, qint64) {
          send([this, read = done + read, total] { emit progress(read, total); });
          return !*stopFlag;
        };
        tail.poll(sink, DetailTail::LastLine::Take, report);
        load->stopped = *stopFlag;
        done += tail.follower().offset();
      }
      load->tails.push_back(std::move(tail));
    }
    if (book->rows() > 0) handOver();
    send([this, load] { emit finished(load); });
  });
  thread_->start();
}

}  // namespace zembrolle
