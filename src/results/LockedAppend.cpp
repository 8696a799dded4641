// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/LockedAppend.h"

#include <algorithm>

#include "results/SystemFile.h"

namespace zembrolle {
namespace {

using Clock = std::chrono::steady_clock;

AppendResult failure(std::string what) { return {false, std::move(what)}; }

// The name of a lock file's part, for the turns taken in this process.
std::string turnName(const std::filesystem::path& file, int byte) {
  const std::u8string name = file.lexically_normal().u8string();
  return std::string(name.begin(), name.end()) + '#' + std::to_string(byte);
}

// Waiting for a lock another computer holds: short sleeps at first, since
// a line is written in microseconds, then longer ones so a file held open
// by another program is not polled at full speed.
class Backoff {
 public:
  explicit Backoff(const LockWait& wait)
      : deadline_(Clock::now() + wait.timeout), giveUp_(wait.giveUp) {}
  bool waitAgain() {
    const auto now = Clock::now();
    if (now >= deadline_ || (giveUp_ != nullptr && giveUp_->load())) return false;
    sleepFor(std::min<Clock::duration>(delay_, deadline_ - now));
    delay_ = std::min<Clock::duration>(delay_ * 2, std::chrono::milliseconds(20));
    return true;
  }

 private:
  Clock::time_point deadline_;
  const std::atomic<bool>* giveUp_;
  Clock::duration delay_ = std::chrono::microseconds(200);
};

// What goes before the line: the header in an empty file, the end of a line
// left open, nothing after a complete line.
std::string prefixFor(std::uint64_t size, int lastByte, std::string_view headerWhenEmpty) {
  if (size == 0) return std::string(headerWhenEmpty);
  if (lastByte == '\n' || lastByte < 0) return {};
  return lastByte == '\r' ? "\n" : "\r\n";
}

AppendResult appendLocked(SystemFile& file, bool locked, std::string_view headerWhenEmpty,
                          std::string_view line, const BeforeAppend& beforeAppend) {
  const std::optional<std::uint64_t> before = file.ordinarySize();
  if (!before) return failure(file.error());
  // A last byte that cannot be read (a file this account may only write) is
  // taken to end a line.
  std::string bytes = prefixFor(*before, *before > 0 ? file.byteAt(*before - 1) : -1, headerWhenEmpty);
  bytes.append(line);
  if (beforeAppend && !beforeAppend(*before)) return failure("the append was called off");
  if (file.writeAll(bytes)) return {true, {}};
  const std::string error = file.error();
  // Without the lock, bytes past ours may be another computer's line.
  if (!locked) return failure(error + ", and a part line may stay in the file");
  if (!file.truncate(*before)) return failure(error + ", and a part line stayed in the file");
  return failure(error);
}

// The file opened for appending, shared with every other writer; a program
// holding it for itself (a spreadsheet, on Windows) is waited for as a lock.
std::unique_ptr<SystemFile> openShared(const std::filesystem::path& path, Backoff& backoff, std::string& error) {
  for (;;) {
    auto file = std::make_unique<SystemFile>(path, SystemFile::Mode::Shared);
    if (file->isOpen()) return file;
    if (!file->inUse()) {
      error = file->error();
      return nullptr;
    }
    if (!backoff.waitAgain()) {
      error = "the file stayed in use by another program";
      return nullptr;
    }
  }
}

// Waits for the lock on the whole file, or on `byte` of it, as `backoff`
// allows: never Busy.
SystemFile::Locking waitForLock(SystemFile& file, Backoff& backoff, std::string& error, int byte = -1) {
  for (;;) {
    const SystemFile::Locking locking = file.tryLock(byte);
    if (locking == SystemFile::Locking::Failed) error = file.error();
    if (locking != SystemFile::Locking::Busy) return locking;
    if (!backoff.waitAgain()) {
      error = "the file stayed locked by another writer";
      return SystemFile::Locking::Failed;
    }
  }
}

AppendResult appendExclusive(const std::filesystem::path& path, std::string_view headerWhenEmpty,
                             std::string_view line, const LockWait& lockWait,
                             const BeforeAppend& beforeAppend) {
  Backoff backoff(lockWait);
  std::string error;
  const std::unique_ptr<SystemFile> file = openShared(path, backoff, error);
  if (!file) return failure(error);
  // A file system without locks still takes the line, in one write.
  const SystemFile::Locking locking = waitForLock(*file, backoff, error);
  if (locking == SystemFile::Locking::Failed) return failure(error);
  const bool locked = locking == SystemFile::Locking::Locked;
  AppendResult result = appendLocked(*file, locked, headerWhenEmpty, line, beforeAppend);
  if (locked) file->unlockWhole();
  // A network file system reports late write errors at closing, and a
  // record it lost must not count as stored.
  if (!file->close() && result.ok) result = failure(file->error());
  return result;
}

AppendResult appendApart(const std::filesystem::path& path, std::string_view headerWhenEmpty,
                         std::string_view line, const LockWait& lockWait, const BeforeAppend& beforeAppend) {
  if (LocksKeepThreadsApart) return appendExclusive(path, headerWhenEmpty, line, lockWait, beforeAppend);
  // Apart for each file: a write stuck on a share that hangs holds up no
  // line this computer keeps meanwhile.
  const std::u8string name = path.lexically_normal().u8string();
  const std::string turn = "append " + std::string(name.begin(), name.end());
  takeProcessTurn(turn);
  const struct Given {
    const std::string& turn;
    ~Given() { giveProcessTurn(turn); }
  } given{turn};
  return appendExclusive(path, headerWhenEmpty, line, lockWait, beforeAppend);
}

}  // namespace

AppendResult appendUnderLock(const std::filesystem::path& file, std::string_view headerWhenEmpty,
                             std::string_view line, const LockWait& lockWait,
                             const BeforeAppend& beforeAppend) {
  return appendApart(file, headerWhenEmpty, line, lockWait, beforeAppend);
}

std::unique_ptr<FileLock> FileLock::acquire(const std::filesystem::path& file,
                                            const LockWait& wait, std::string& error, int byte) {
  const auto deadline = Clock::now() + wait.timeout;
  Backoff backoff(wait);
  std::unique_ptr<SystemFile> held = openShared(file, backoff, error);
  if (!held) return nullptr;
  const SystemFile::Locking locking = waitForLock(*held, backoff, error, byte);
  if (locking == SystemFile::Locking::Failed) return nullptr;
  std::string turn;
  if (locking == SystemFile::Locking::Unsupported) {
    turn = turnName(file, byte);
    if (!takeProcessTurn(turn, deadline)) {
      error = "the file stayed in use by another part of the program";
      return nullptr;
    }
  }
  return std::unique_ptr<FileLock>(new FileLock(std::move(held), std::move(turn)));
}

FileLock::~FileLock() {
  // Closing the file releases its lock.
  held_.reset();
  if (!inProcessTurn_.empty()) giveProcessTurn(inProcessTurn_);
}

}  // namespace zembrolle
