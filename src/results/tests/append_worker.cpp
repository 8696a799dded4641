// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helper process for the results tests: one pupil computer of a lab that
// appends rounds to the shared logs as fast as it can.
//
//   results_append_worker <workdir> <fallback> <writer> <rounds>
//                         [--file-size-limit <bytes>] [--first-round <n>] [--crash-after <steps>]
//
// Round n of writer w is {"Writer w" (odd writers: with ";" and quotes),
// "Round n", n points, w errors, 40}; rounds start at the first round (0
// unless given). With a file size limit, every write past it fails part
// way, as on a full disk. Zero rounds delivers the kept rounds only, as at
// start-up. With --crash-after, the process is killed the moment its
// deliveries reach that many steps. Exit status: 0 when every record reached
// the data folder, 2 when some went to (or stayed in) the fallback, 3 when
// some were lost, 1 for bad arguments.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

#include "AppendWorkerRecords.h"
#include "results/FileResultsLog.h"
#include "results/ResultsWriter.h"

#include <QCoreApplication>

using namespace zembrolle;

namespace {

bool limitFileSize(const QString& bytes) {
#ifdef Q_OS_UNIX
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing us
  const rlim_t limit = bytes.toULongLong();
  const rlimit fileSize{limit, limit};
  return setrlimit(RLIMIT_FSIZE, &fileSize) == 0;
#else
  Q_UNUSED(bytes);
  return false;
#endif
}

// As a pupil pulling the plug, or the system ending the program: no
// clean-up of any kind.
[[noreturn]] void killNow() {
#ifdef Q_OS_UNIX
  std::raise(SIGKILL);
#endif
  std::_Exit(9);
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList args = [&] {
    QStringList all;
    for (int i = 1; i < argc; ++i) all << QString::fromLocal8Bit(argv[i]);
    return all;
  }();
  if (args.size() < 4 || args.size() % 2 != 0) {
    std::fprintf(stderr,
                 "usage: %s <workdir> <fallback> <writer> <rounds> [--file-size-limit <bytes>]"
                 " [--first-round <n>] [--crash-after <steps>] [--quit-within <ms>]\n",
                 argv[0]);
    return 1;
  }
  const int writer = args[2].toInt();
  const int rounds = args[3].toInt();
  int firstRound = 0;
  int crashAfter = 0;
  int quitWithin = -1;
  for (qsizetype i = 4; i < args.size(); i += 2) {
    if (args[i] == "--file-size-limit") {
      if (!limitFileSize(args[i + 1])) return 1;
    } else if (args[i] == "--first-round") {
      firstRound = args[i + 1].toInt();
    } else if (args[i] == "--crash-after") {
      crashAfter = args[i + 1].toInt();
    } else if (args[i] == "--quit-within") {
      quitWithin = args[i + 1].toInt();
    } else {
      return 1;
    }
  }
  int steps = 0;
  const DeliveryProbe probe = [&](DeliveryStep) {
    if (++steps == crashAfter) killNow();
  };
  if (quitWithin >= 0) {
    // As the game does: its rounds go through the writer thread, and the
    // pupil quits at once. Exit code 4: the program had to end leaving
    // kept rounds to send, 5: it would have waited for a round not kept.
    QCoreApplication app(argc, argv);
    ResultsWriter results(std::make_unique<FileResultsLog>(
        FileResultsLog::Places{args[0], args[1], std::chrono::seconds(10), probe}));
    for (int round = firstRound; round < firstRound + rounds; ++round) {
      results.store(workerRecord(writer, round), systemWallClock, [](const LogOutcome&) {});
    }
    switch (results.finishWithin(std::chrono::milliseconds(quitWithin))) {
      case ResultsWriter::Ending::Written: return 0;
      case ResultsWriter::Ending::KeptAlone: std::_Exit(4);
      case ResultsWriter::Ending::Writing: std::_Exit(5);
    }
  }
  FileResultsLog log({args[0], args[1], std::chrono::seconds(10), probe});
  int status = 0;
  const auto count = [&](const LogOutcome& outcome) {
    for (const RecordStore store : {outcome.textLog, outcome.csvLog, outcome.detailLog}) {
      if (store == RecordStore::Fallback) status = std::max(status, 2);
      if (store == RecordStore::Lost) status = 3;
    }
  };
  if (rounds == 0) count(log.deliverKept());
  for (int round = firstRound; round < firstRound + rounds; ++round) {
    count(log.append(workerRecord(writer, round), systemWallClock));
  }
  return status;
}
