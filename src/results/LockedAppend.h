// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Appends one line to a file that many processes, on many computers, append
// to at the same moments. Plain C++ with the operating system's own calls, so
// it carries no dependency into the part that must behave the same everywhere.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "results/SystemFile.h"

namespace zembrolle {

// How long a lock is waited for; once `giveUp` is set (the program is
// quitting), no lock is waited for any more: a lock free at once is still
// taken, and the work that needed a held one goes where none is needed.
struct LockWait {
  LockWait(std::chrono::milliseconds limit, const std::atomic<bool>* stop = nullptr)
      : timeout(limit), giveUp(stop) {}
  LockWait times(int factor) const { return {timeout * factor, giveUp}; }
  std::chrono::milliseconds timeout;
  const std::atomic<bool>* giveUp;
};

struct AppendResult {
  bool ok = false;
  std::string error;  // why the line was not stored, when it was not
};

// Called under the lock, before a byte is written, with the file's size at
// that moment; false stops the append, which then fails.
using BeforeAppend = std::function<bool(std::uint64_t sizeBefore)>;

// Creates `file` when missing, waits as `lockWait` says for an exclusive
// lock on it, and appends `line` in a single write, preceded by
// `headerWhenEmpty` when the file is empty at that moment, or by a line end
// when its last byte does not end a line (a file saved by hand), so the
// line always starts a line of its own. The emptiness test and the write
// happen under the same lock, so the header is written once however many
// writers create the file together, and no writer's line is ever split by
// another's. A write that fails part way is taken back under the lock; where
// the file system has no locks the line is appended at the end, wherever
// that is by then, and a failed part is left rather than risk cutting
// another computer's line.
AppendResult appendUnderLock(const std::filesystem::path& file, std::string_view headerWhenEmpty,
                             std::string_view line, const LockWait& lockWait,
                             const BeforeAppend& beforeAppend = {});

// An exclusive lock on a file of its own (created when missing), for work
// that spans several files; held until destroyed. Empty when it could not be
// taken within `wait`, with the reason in `error`. Where the file system
// has no record locks (a network home without a lock daemon), the holders in
// this process still take turns, and other processes are not kept out:
// refusing would lose the work the lock guards.
//
// `byte` locks only that byte of the file, so two kinds of work lock one
// file apart; the whole file (a negative `byte`) excludes every kind.
class FileLock {
 public:
  static std::unique_ptr<FileLock> acquire(const std::filesystem::path& file,
                                           const LockWait& wait, std::string& error, int byte = -1);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  FileLock(std::unique_ptr<SystemFile> held, std::string inProcessTurn)
      : held_(std::move(held)), inProcessTurn_(std::move(inProcessTurn)) {}
  std::unique_ptr<SystemFile> held_;
  std::string inProcessTurn_;  // the turn taken where the file cannot be locked; empty: none
};

}  // namespace zembrolle
