// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/LockedAppend.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#endif

namespace zembrolle {
namespace {

using Clock = std::chrono::steady_clock;

AppendResult failure(std::string what) { return {false, std::move(what)}; }

// One `T` for each name, made at first use and kept: the program only ever
// names a few files. Never destroyed: the results writer may still append
// while exit() destroys the program's statics.
template <typename T>
T& oneFor(const std::string& name) {
  static auto* const each = new std::map<std::string, std::unique_ptr<T>>;
#ifdef _WIN32
  // The Windows toolchain's standard library has no std::mutex.
  static SRWLOCK guard = SRWLOCK_INIT;
  AcquireSRWLockExclusive(&guard);
  std::unique_ptr<T>& one = (*each)[name];
  if (!one) one = std::make_unique<T>();
  ReleaseSRWLockExclusive(&guard);
#else
  static auto* const guard = new std::mutex;
  const std::lock_guard<std::mutex> lock(*guard);
  std::unique_ptr<T>& one = (*each)[name];
  if (!one) one = std::make_unique<T>();
#endif
  return *one;
}

// The name of a lock file's part, for the turns taken in this process.
std::string turnName(const std::filesystem::path& file, int byte) {
  const std::u8string name = file.lexically_normal().u8string();
  return std::string(name.begin(), name.end()) + '#' + std::to_string(byte);
}

void sleepFor(Clock::duration duration) {
#ifdef _WIN32
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
  Sleep(static_cast<DWORD>(std::max<long long>(ms, 1)));
#else
  std::this_thread::sleep_for(duration);
#endif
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

#ifdef _WIN32

std::string systemMessage(const char* what, DWORD code) {
  return std::string(what) + " failed, Windows error " + std::to_string(code);
}

// The file's last byte, or -1 when it cannot be read (a write-only share):
// the line is then taken to be complete.
int lastByteOf(HANDLE file, std::uint64_t size) {
  if (size == 0) return -1;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>((size - 1) & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>((size - 1) >> 32);
  unsigned char byte = 0;
  DWORD read = 0;
  if (!ReadFile(file, &byte, 1, &read, &at) || read != 1) return -1;
  return byte;
}

AppendResult appendLocked(HANDLE file, bool locked, std::string_view headerWhenEmpty,
                          std::string_view line, const BeforeAppend& beforeAppend) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return failure(systemMessage("GetFileSizeEx", GetLastError()));
  const auto before = static_cast<std::uint64_t>(size.QuadPart);
  std::string bytes = prefixFor(before, lastByteOf(file, before), headerWhenEmpty);
  bytes.append(line);
  if (beforeAppend && !beforeAppend(before)) return failure("the append was called off");
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  std::uint64_t offset = before;
  while (left > 0) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 20));
    // Under the lock the end is where it was measured; without one, all
    // ones in the offset make the system append at the end as it is then,
    // so two computers never write over each other.
    OVERLAPPED at{};
    at.Offset = locked ? static_cast<DWORD>(offset & 0xFFFFFFFFu) : 0xFFFFFFFFu;
    at.OffsetHigh = locked ? static_cast<DWORD>(offset >> 32) : 0xFFFFFFFFu;
    if (!WriteFile(file, data, chunk, &written, &at) || written == 0) {
      const DWORD code = GetLastError();
      if (!locked) {
        return failure(systemMessage("WriteFile", code) + ", and a part line may stay in the file");
      }
      SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
      SetEndOfFile(file);
      return failure(systemMessage("WriteFile", code));
    }
    data += written;
    left -= written;
    offset += written;
  }
  return {true, {}};
}

HANDLE openShared(const std::filesystem::path& path, Backoff& backoff, std::string& error) {
  for (;;) {
    // A spreadsheet holding the file open refuses sharing: wait as for a lock.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    const DWORD code = GetLastError();
    if (code != ERROR_SHARING_VIOLATION && code != ERROR_LOCK_VIOLATION) {
      error = systemMessage("CreateFileW", code);
      return INVALID_HANDLE_VALUE;
    }
    if (!backoff.waitAgain()) {
      error = "the file stayed in use by another program";
      return INVALID_HANDLE_VALUE;
    }
  }
}

enum class Locking { Locked, Unsupported, Failed };

// The whole file, or only `byte` of it.
Locking lockWhole(HANDLE file, Backoff& backoff, std::string& error, int byte = -1) {
  for (;;) {
    OVERLAPPED at{};
    at.Offset = byte < 0 ? 0 : static_cast<DWORD>(byte);
    const DWORD length = byte < 0 ? MAXDWORD : 1;
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, length,
                   byte < 0 ? MAXDWORD : 0, &at)) {
      return Locking::Locked;
    }
    const DWORD code = GetLastError();
    if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION) return Locking::Unsupported;
    if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING) {
      error = systemMessage("LockFileEx", code);
      return Locking::Failed;
    }
    if (!backoff.waitAgain()) {
      error = "the file stayed locked by another writer";
      return Locking::Failed;
    }
  }
}

// Locks are held per handle, so two writers in one process exclude each
// other as two computers do.
AppendResult appendExclusive(const std::filesystem::path& path, std::string_view headerWhenEmpty,
                             std::string_view line, const LockWait& lockWait,
                             const BeforeAppend& beforeAppend) {
  Backoff backoff(lockWait);
  std::string error;
  HANDLE file = openShared(path, backoff, error);
  if (file == INVALID_HANDLE_VALUE) return failure(error);
  // A share without locks still takes the line, in one write.
  const Locking locking = lockWhole(file, backoff, error);
  if (locking == Locking::Failed) {
    CloseHandle(file);
    return failure(error);
  }
  const bool locked = locking == Locking::Locked;
  AppendResult result = appendLocked(file, locked, headerWhenEmpty, line, beforeAppend);
  if (locked) {
    OVERLAPPED whole{};
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
  }
  if (!CloseHandle(file) && result.ok) result = failure(systemMessage("CloseHandle", GetLastError()));
  return result;
}

std::intptr_t lockOwnFile(const std::filesystem::path& path, const LockWait& wait,
                          std::string& error, bool& unsupported, int byte) {
  Backoff backoff(wait);
  HANDLE file = openShared(path, backoff, error);
  if (file == INVALID_HANDLE_VALUE) return -1;
  const Locking locking = lockWhole(file, backoff, error, byte);
  if (locking == Locking::Failed) {
    CloseHandle(file);
    return -1;
  }
  unsupported = locking == Locking::Unsupported;
  return reinterpret_cast<std::intptr_t>(file);
}

void releaseOwnFile(std::intptr_t handle) {
  // Closing the handle releases its lock.
  CloseHandle(reinterpret_cast<HANDLE>(handle));
}

// Where files cannot be locked, the holders in this process take turns, for
// each part of each file.
struct Turn {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
};

bool takeInProcessTurn(const std::string& name, Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return WaitForSingleObject(oneFor<Turn>(name).mutex, static_cast<DWORD>(std::max<long long>(left, 0))) ==
         WAIT_OBJECT_0;
}

void giveInProcessTurn(const std::string& name) { ReleaseMutex(oneFor<Turn>(name).mutex); }

#else

std::string systemMessage(const char* what, int code) {
  return std::string(what) + ": " + std::strerror(code);
}

// Locks held per open file, so two writers in one process exclude each other
// as two computers do; where the system lacks them, per-process locks do, and
// the caller keeps threads apart itself. The whole file, or only `byte` of it.
int tryLockWholeFile(int fd, int byte = -1) {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  if (byte >= 0) {
    range.l_start = byte;
    range.l_len = 1;
  }
#ifdef F_OFD_SETLK
  if (fcntl(fd, F_OFD_SETLK, &range) == 0) return 0;
  if (errno != EINVAL) return -1;
#endif
  return fcntl(fd, F_SETLK, &range);
}

bool locksUnsupported(int code) {
  return code == ENOLCK || code == ENOSYS || code == EOPNOTSUPP || code == ENOTSUP;
}

// The file's last byte, or -1 when it cannot be read (opened write-only):
// the line is then taken to be complete.
int lastByteOf(int fd, std::uint64_t size) {
  if (size == 0) return -1;
  unsigned char byte = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, &byte, 1, static_cast<off_t>(size - 1));
    if (n < 0 && errno == EINTR) continue;
    return n == 1 ? byte : -1;
  }
}

AppendResult appendLocked(int fd, bool locked, std::string_view headerWhenEmpty,
                          std::string_view line, const BeforeAppend& beforeAppend) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return failure(systemMessage("fstat", errno));
  if (!S_ISREG(status.st_mode)) return failure("not an ordinary file");
  const auto before = static_cast<std::uint64_t>(status.st_size);
  std::string bytes = prefixFor(before, lastByteOf(fd, before), headerWhenEmpty);
  bytes.append(line);
  if (beforeAppend && !beforeAppend(before)) return failure("the append was called off");
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int code = written < 0 ? errno : ENOSPC;
      // Without the lock, bytes past ours may be another computer's line.
      if (!locked) return failure(systemMessage("write", code) + ", and a part line may stay in the file");
      if (ftruncate(fd, status.st_size) != 0) {
        return failure(systemMessage("write", code) + ", and a part line stayed in the file");
      }
      return failure(systemMessage("write", code));
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return {true, {}};
}

int openForAppend(const std::filesystem::path& path) {
  // O_NONBLOCK: a pipe planted under the log's name must not hang the game.
  // Read access only serves to see whether the last line is complete.
  const int flags = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK;
  const int fd = ::open(path.c_str(), O_RDWR | flags, 0666);
  return fd >= 0 || errno != EACCES ? fd : ::open(path.c_str(), O_WRONLY | flags, 0666);
}

AppendResult appendLockingFile(const std::filesystem::path& path, std::string_view headerWhenEmpty,
                               std::string_view line, const LockWait& lockWait,
                               const BeforeAppend& beforeAppend) {
  const int fd = openForAppend(path);
  if (fd < 0) return failure(systemMessage("open", errno));
  Backoff backoff(lockWait);
  bool locked = true;
  while (tryLockWholeFile(fd) != 0) {
    const int code = errno;
    // A file system without locks still takes the line, in one write.
    if (locksUnsupported(code)) {
      locked = false;
      break;
    }
    if (code != EAGAIN && code != EACCES && code != EINTR) {
      ::close(fd);
      return failure(systemMessage("fcntl", code));
    }
    if (!backoff.waitAgain()) {
      ::close(fd);
      return failure("the file stayed locked by another writer");
    }
  }
  AppendResult result = appendLocked(fd, locked, headerWhenEmpty, line, beforeAppend);
  // Closing releases the lock; a network file system reports late write
  // errors here, and a record it lost must not count as stored.
  if (::close(fd) != 0 && result.ok) result = failure(systemMessage("close", errno));
  return result;
}

AppendResult appendExclusive(const std::filesystem::path& path, std::string_view headerWhenEmpty,
                             std::string_view line, const LockWait& lockWait,
                             const BeforeAppend& beforeAppend) {
  // Apart for each file: a write stuck on a share that hangs holds up no
  // line this computer keeps meanwhile.
  const std::lock_guard<std::mutex> guard(oneFor<std::mutex>(path.lexically_normal().string()));
  return appendLockingFile(path, headerWhenEmpty, line, lockWait, beforeAppend);
}

std::intptr_t lockOwnFile(const std::filesystem::path& path, const LockWait& wait,
                          std::string& error, bool& unsupported, int byte) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    error = systemMessage("open", errno);
    return -1;
  }
  Backoff backoff(wait);
  while (tryLockWholeFile(fd, byte) != 0) {
    const int code = errno;
    if (locksUnsupported(code)) {
      unsupported = true;
      break;
    }
    if (code != EAGAIN && code != EACCES && code != EINTR) {
      error = systemMessage("fcntl", code);
      ::close(fd);
      return -1;
    }
    if (!backoff.waitAgain()) {
      error = "the file stayed locked by another program";
      ::close(fd);
      return -1;
    }
  }
  return fd;
}

void releaseOwnFile(std::intptr_t handle) {
  // Closing the file releases its lock.
  ::close(static_cast<int>(handle));
}

// Where files cannot be locked, the holders in this process take turns, for
// each part of each file.
bool takeInProcessTurn(const std::string& name, Clock::time_point deadline) {
  return oneFor<std::timed_mutex>(name).try_lock_until(deadline);
}

void giveInProcessTurn(const std::string& name) { oneFor<std::timed_mutex>(name).unlock(); }

#endif

}  // namespace

AppendResult appendUnderLock(const std::filesystem::path& file, std::string_view headerWhenEmpty,
                             std::string_view line, const LockWait& lockWait,
                             const BeforeAppend& beforeAppend) {
  return appendExclusive(file, headerWhenEmpty, line, lockWait, beforeAppend);
}

std::unique_ptr<FileLock> FileLock::acquire(const std::filesystem::path& file,
                                            const LockWait& wait, std::string& error, int byte) {
  const auto deadline = Clock::now() + wait.timeout;
  bool unsupported = false;
  const std::intptr_t handle = lockOwnFile(file, wait, error, unsupported, byte);
  if (handle == -1) return nullptr;
  std::string turn;
  if (unsupported) {
    turn = turnName(file, byte);
    if (!takeInProcessTurn(turn, deadline)) {
      releaseOwnFile(handle);
      error = "the file stayed in use by another part of the program";
      return nullptr;
    }
  }
  return std::unique_ptr<FileLock>(new FileLock(handle, std::move(turn)));
}

FileLock::~FileLock() {
  releaseOwnFile(handle_);
  if (!inProcessTurn_.empty()) giveInProcessTurn(inProcessTurn_);
}

}  // namespace zembrolle
