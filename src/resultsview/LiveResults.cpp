// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LiveResults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <time.h>
#endif

#include "shared/Trace.h"

namespace zembrolle {
namespace {

// The timer backs up the change notices, for folders that send none.
constexpr int PollMillis = 500;

// Processor time of this thread: on a busy machine the wall clock also
// counts the time other programs had the processor.
qint64 threadCpuMicros() {
#ifdef Q_OS_UNIX
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // Seconds and nanoseconds become microseconds: 2 s and 500000 ns give 2000500.
  return qint64(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
#else
  // Elsewhere the trace's processor time comes out as 0.
  return 0;
#endif
}

}  // namespace

// The timer, a changed file and a changed folder all lead to the same refresh().
LiveResults::LiveResults(QObject* parent) : QObject(parent) {
  poll_.setInterval(PollMillis);
  connect(&poll_, &QTimer::timeout, this, &LiveResults::refresh);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &LiveResults::refresh);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &LiveResults::refresh);
}

// Each log is read whole here, on this thread, before watching starts; the book takes the logs'
// rounds in path order.
void LiveResults::open(const QStringList& logPaths) {
  tails_.clear();
  for (const QString& path : logPaths) tails_.push_back(std::make_unique<LogTail>(path));
  book_.clear();
  for (const auto& tail : tails_) book_.add(tail->poll().rounds);
  watch();
  poll_.start();
  emit reset();
}

// The book regroups its rounds, so pupil indexes may move; hence reset rather than roundsAdded.
void LiveResults::setMerges(const PupilMerges& merges) {
  book_.setMerges(merges);
  emit reset();
}

QStringList LiveResults::logPaths() const {
  QStringList paths;
  for (const auto& tail : tails_) paths.append(tail->follower().path());
  return paths;
}

QStringList LiveResults::unreadableLogs() const {
  QStringList paths;
  for (const auto& tail : tails_) {
    if (!tail->follower().readable()) paths.append(tail->follower().path());
  }
  return paths;
}

int LiveResults::unreadableLines() const {
  int lines = 0;
  for (const auto& tail : tails_) lines += tail->follower().unreadableLines();
  return lines;
}

int LiveResults::longLines() const {
  int lines = 0;
  for (const auto& tail : tails_) lines += tail->follower().longLines();
  return lines;
}

// A readable log adds nothing, so the list holds exactly one line per log that could not be read.
QStringList LiveResults::logProblems() const {
  QStringList problems;
  for (const auto& tail : tails_) {
    const QString path = QDir::toNativeSeparators(tail->follower().path());
    switch (tail->follower().access()) {
      case LogFollower::Access::Readable: break;
      case LogFollower::Access::Missing: problems << QStringLiteral("non trovo: %1").arg(path); break;
      case LogFollower::Access::NotAFile:
        problems << QStringLiteral("non \u00e8 un file: %1").arg(path);
        break;
      case LogFollower::Access::Denied: problems << QStringLiteral("non posso leggere: %1").arg(path); break;
    }
  }
  return problems;
}

// Both counts and every message are put in one string, so a single comparison notices any change,
// e.g. "3 1 non trovo: ...".
QString LiveResults::problemsState() const {
  return QStringLiteral("%1 %2 ").arg(unreadableLines()).arg(longLines()) + logProblems().join(u'\n');
}

void LiveResults::watch() {
  // A log that does not exist yet is noticed through its folder; a file
  // replaced under its name drops out of the watch and is added again.
  QStringList wanted;
  for (const auto& tail : tails_) {
    const QFileInfo info(tail->follower().path());
    // A log that is missing has its folder watched instead.
    wanted << (info.exists() ? info.absoluteFilePath() : info.absolutePath());
  }
  const QStringList watched = watcher_.files() + watcher_.directories();
  QStringList missing;
  for (const QString& path : wanted) {
    // Only paths that exist and are not already watched are added; a missing folder is tried again
    // at the next call.
    if (!watched.contains(path) && QFileInfo::exists(path)) missing << path;
  }
  if (!missing.isEmpty()) watcher_.addPaths(missing);
}

void LiveResults::refresh() {
  QElapsedTimer work;
  work.start();
  // Wall time and processor time both start before any log is read.
  const qint64 cpuStart = threadCpuMicros();
  const QString problemsBefore = problemsState();
  std::vector<LogTail::Update> updates;
  bool restarted = false;
  // Every tail is polled before acting on a restart, so all the logs' state is current when the
  // decision is made.
  for (const auto& tail : tails_) {
    updates.push_back(tail->poll());
    restarted = restarted || updates.back().restarted;
  }
  // Watching is renewed on every call, so a file replaced under its name is watched again.
  watch();
  if (restarted) {
    // Some log was shortened or replaced: every log is read again, so the
    // book holds each log's rounds once, in order.
    book_.clear();
    for (auto& tail : tails_) {
      // A new LogTail starts from offset 0; the rounds polled above are discarded with it.
      tail = std::make_unique<LogTail>(tail->follower().path());
      book_.add(tail->poll().rounds);
    }
    emit reset();
    return;
  }
  QList<LoggedRound> added;
  for (auto& update : updates) added += std::move(update.rounds);
  // With no new round, problemsChanged is emitted only if the counts or messages differ from
  // before the poll.
  if (added.isEmpty()) {
    if (problemsState() != problemsBefore) emit problemsChanged();
    return;
  }
  // All logs' rounds go into the book in one add; the indexes returned are those of the pupils
  // that got rounds.
  const QList<int> touched = book_.add(added);
  emit roundsAdded(touched, static_cast<int>(added.size()));
  ZB_TRACE("results live" << added.size() << "rounds in" << work.nsecsElapsed() / 1000 << "us,"
                          << threadCpuMicros() - cpuStart << "us of processor");
}

}  // namespace zembrolle
