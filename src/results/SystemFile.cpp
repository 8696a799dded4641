// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SystemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <thread>
#endif

namespace zembrolle {
namespace {

// One `T` for each name, made at first use and kept: the program only ever
// names a few files. Never destroyed: the results writer may still append
// while exit() destroys the program's statics.
template <typename T>
T& oneFor(const std::string& name) {
  // The map is never freed, and each T sits behind its own unique_ptr, so adding names never moves
  // it: a returned reference stays valid for the rest of the program.
  static auto* const each = new std::map<std::string, std::unique_ptr<T>>;
#ifdef _WIN32
  // The Windows toolchain's standard library has no std::mutex.
  static SRWLOCK guard = SRWLOCK_INIT;
  AcquireSRWLockExclusive(&guard);
  std::unique_ptr<T>& one = (*each)[name];
  // Made under the lock, so two threads that name the same file first still share one T.
  if (!one) one = std::make_unique<T>();
  ReleaseSRWLockExclusive(&guard);
#else
  static auto* const guard = new std::mutex;
  const std::lock_guard<std::mutex> lock(*guard);
  std::unique_ptr<T>& one = (*each)[name];
  if (!one) one = std::make_unique<T>();
#endif
  // Only the lookup and the creation are guarded; using the T is up to the caller.
  return *one;
}

}  // namespace

#ifdef _WIN32

namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
// Closed is the value CreateFileW returns on failure, so a failed open leaves isOpen() false with
// no extra step.
const std::intptr_t Closed = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);

// The largest piece one call writes.
constexpr std::size_t Chunk = 1u << 20;

}  // namespace

SystemFile::SystemFile(const std::filesystem::path& path, Mode mode) {
  HANDLE file = INVALID_HANDLE_VALUE;
  // Read and Shared let other openers read, write and delete meanwhile. Replace shares nothing, so
  // anyone else opening that file meets a sharing violation until it is closed.
  const DWORD everyone = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  switch (mode) {
    case Mode::Read:
      file = CreateFileW(path.c_str(), GENERIC_READ, everyone, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
      break;
    case Mode::Replace:
      file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      break;
    case Mode::Shared:
      file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, everyone, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
      break;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    // These let the caller tell a denied permission from a file another holder keeps open; any
    // other code only sets error_.
    refused_ = code == ERROR_ACCESS_DENIED;
    inUse_ = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
    error_ = "CreateFileW failed, Windows error " + std::to_string(code);
  }
}

SystemFile::~SystemFile() {
  if (isOpen()) CloseHandle(handleOf(handle_));
}

bool SystemFile::isOpen() const { return handle_ != Closed; }

bool SystemFile::fail(const char* what) {
  error_ = std::string(what) + " failed, Windows error " + std::to_string(GetLastError());
  return false;
}

std::optional<std::uint64_t> SystemFile::ordinarySize() {
  // Pipes, consoles and devices are refused before any size is asked for.
  if (GetFileType(handleOf(handle_)) != FILE_TYPE_DISK) {
    error_ = "not an ordinary file";
    return std::nullopt;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handleOf(handle_), &size)) {
    fail("GetFileSizeEx");
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(size.QuadPart);
}

int SystemFile::byteAt(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  unsigned char byte = 0;
  DWORD read = 0;
  // A failed read or a read past the end (0 bytes) both give -1.
  if (!ReadFile(handleOf(handle_), &byte, 1, &read, &at) || read != 1) return -1;
  return byte;
}

bool SystemFile::writeAll(std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    DWORD written = 0;
    // At most Chunk bytes per call, so the count fits a DWORD; a partial write goes on from where
    // it stopped.
    const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - done, Chunk));
    // All ones in the offset make the system write at the end as it is then.
    OVERLAPPED place{};
    place.Offset = 0xFFFFFFFFu;
    place.OffsetHigh = 0xFFFFFFFFu;
    // A call that writes nothing counts as a failure, or the loop would never end.
    if (!WriteFile(handleOf(handle_), bytes.data() + done, chunk, &written, &place) || written == 0) {
      return fail("WriteFile");
    }
    done += written;
  }
  return true;
}

bool SystemFile::truncate(std::uint64_t size) {
  LARGE_INTEGER place{};
  place.QuadPart = static_cast<LONGLONG>(size);
  // SetEndOfFile cuts at the file pointer, so the pointer moves to `size` first; either call
  // failing is reported under the SetEndOfFile name with its own error code.
  return (SetFilePointerEx(handleOf(handle_), place, nullptr, FILE_BEGIN) && SetEndOfFile(handleOf(handle_))) ||
         fail("SetEndOfFile");
}

bool SystemFile::sync() { return FlushFileBuffers(handleOf(handle_)) || fail("FlushFileBuffers"); }

SystemFile::Locking SystemFile::tryLock(int byte) {
  OVERLAPPED at{};
  // A negative `byte` locks the whole file: offset 0 and a length of MAXDWORD in both halves.
  // Otherwise only that one byte is locked.
  at.Offset = byte < 0 ? 0 : static_cast<DWORD>(byte);
  const DWORD length = byte < 0 ? MAXDWORD : 1;
  if (LockFileEx(handleOf(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, length,
                 byte < 0 ? MAXDWORD : 0, &at)) {
    return Locking::Locked;
  }
  const DWORD code = GetLastError();
  if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION) return Locking::Unsupported;
  // With LOCKFILE_FAIL_IMMEDIATELY nothing is waited for: a lock someone else holds comes back as
  // Busy at once.
  if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) return Locking::Busy;
  fail("LockFileEx");
  return Locking::Failed;
}

void SystemFile::unlockWhole() {
  OVERLAPPED whole{};
  // This releases only the whole-file range that tryLock(-1) takes; Windows unlocks exact ranges
  // only, so a one-byte lock stays held.
  UnlockFileEx(handleOf(handle_), 0, MAXDWORD, MAXDWORD, &whole);
}

bool SystemFile::close() {
  const bool closed = CloseHandle(handleOf(handle_));
  // The handle counts as closed even when CloseHandle fails, so the destructor never closes it
  // twice.
  handle_ = Closed;
  return closed || fail("CloseHandle");
}

namespace {
struct Turn {
  // An unnamed mutex: turns keep apart the threads of this process only. Windows lets only the
  // thread that took it release it.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
};
}  // namespace

bool takeProcessTurn(const std::string& name, std::optional<std::chrono::steady_clock::time_point> deadline) {
  DWORD wait = INFINITE;
  if (deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now()).count();
    // Time left is rounded up to whole milliseconds (2.3 ms waits 3). It is clamped to 0 so a
    // passed deadline polls once, and below INFINITE so a far deadline never waits forever.
    wait = static_cast<DWORD>(std::clamp<long long>(left, 0, INFINITE - 1));
  }
  return WaitForSingleObject(oneFor<Turn>(name).mutex, wait) == WAIT_OBJECT_0;
}

void giveProcessTurn(const std::string& name) { ReleaseMutex(oneFor<Turn>(name).mutex); }

void sleepFor(std::chrono::steady_clock::duration duration) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
  // Rounded up and at least 1 ms, so a short sleep never becomes Sleep(0).
  Sleep(static_cast<DWORD>(std::max<long long>(ms, 1)));
}

#else

namespace {

constexpr std::intptr_t Closed = -1;

int fdOf(std::intptr_t handle) { return static_cast<int>(handle); }

bool locksUnsupported(int code) {
  // Codes for a system or file system that offers no record locks at all, as opposed to a lock
  // held by someone else.
  return code == ENOLCK || code == ENOSYS || code == EOPNOTSUPP || code == ENOTSUP;
}

}  // namespace

SystemFile::SystemFile(const std::filesystem::path& path, Mode mode) {
  // O_NONBLOCK: a pipe planted under the file's name must not hang the game.
  int fd = -1;
  switch (mode) {
    case Mode::Read:
      fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
      break;
    case Mode::Replace:
      // No O_NONBLOCK here. O_TRUNC empties an existing file, and 0666 is narrowed by the umask.
      fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      break;
    case Mode::Shared:
      // Reading only serves to see whether the last line is complete.
      fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
      if (fd < 0 && errno == EACCES) {
        // A user who may append but not read still gets the file; byteAt then fails and returns
        // -1.
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
      }
      break;
  }
  handle_ = fd;
  if (fd < 0) {
    // errno still holds open's code here, and fail reads it next, before anything can change it.
    refused_ = errno == EACCES || errno == EPERM;
    fail("open");
  }
}

SystemFile::~SystemFile() {
  if (isOpen()) ::close(fdOf(handle_));
}

bool SystemFile::isOpen() const { return handle_ != Closed; }

bool SystemFile::fail(const char* what) {
  error_ = std::string(what) + ": " + std::strerror(errno);
  return false;
}

std::optional<std::uint64_t> SystemFile::ordinarySize() {
  struct stat status {};
  if (fstat(fdOf(handle_), &status) != 0) {
    fail("fstat");
    return std::nullopt;
  }
  // Directories, FIFOs and devices are refused, even though fstat gave them a size.
  if (!S_ISREG(status.st_mode)) {
    error_ = "not an ordinary file";
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(status.st_size);
}

int SystemFile::byteAt(std::uint64_t offset) {
  unsigned char byte = 0;
  for (;;) {
    const ssize_t n = ::pread(fdOf(handle_), &byte, 1, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // Reads interrupted by a signal are retried; end of file or an error gives -1.
    return n == 1 ? byte : -1;
  }
}

bool SystemFile::writeAll(std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    // With O_APPEND each write lands at the end as it is at that moment, even after another writer
    // has appended.
    const ssize_t n = ::write(fdOf(handle_), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that accepts nothing is reported as a full disk, so error_ says something and the
      // loop ends.
      if (n == 0) errno = ENOSPC;
      return fail("write");
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool SystemFile::truncate(std::uint64_t size) {
  return ::ftruncate(fdOf(handle_), static_cast<off_t>(size)) == 0 || fail("ftruncate");
}

bool SystemFile::sync() { return ::fsync(fdOf(handle_)) == 0 || fail("fsync"); }

SystemFile::Locking SystemFile::tryLock(int byte) {
  // Locks held per open file, so two writers in one process exclude each
  // other as two computers do; where the system lacks them, per-process
  // locks do, and the caller keeps threads apart itself.
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  // When `byte` is negative, l_start and l_len stay 0, which covers the whole file, including
  // whatever is appended later.
  if (byte >= 0) {
    range.l_start = byte;
    range.l_len = 1;
  }
  int result = -1;
#ifdef F_OFD_SETLK
  result = fcntl(fdOf(handle_), F_OFD_SETLK, &range);
  // EINVAL means open-file locks are not available here, so it falls back to per-process locks.
  if (result != 0 && errno == EINVAL) result = fcntl(fdOf(handle_), F_SETLK, &range);
#else
  result = fcntl(fdOf(handle_), F_SETLK, &range);
#endif
  if (result == 0) return Locking::Locked;
  if (locksUnsupported(errno)) return Locking::Unsupported;
  // EINTR counts as Busy too, so the caller simply tries again.
  if (errno == EAGAIN || errno == EACCES || errno == EINTR) return Locking::Busy;
  fail("fcntl");
  return Locking::Failed;
}

void SystemFile::unlockWhole() {
  struct flock range {};
  range.l_type = F_UNLCK;
  range.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  // The range with l_len 0 covers both single-byte and whole-file locks. F_SETLK is tried only
  // when open-file locks are unavailable.
  if (fcntl(fdOf(handle_), F_OFD_SETLK, &range) == 0 || errno != EINVAL) return;
#endif
  fcntl(fdOf(handle_), F_SETLK, &range);
}

bool SystemFile::close() {
  const int result = ::close(fdOf(handle_));
  // As on Windows, the descriptor is marked closed even when close fails.
  handle_ = Closed;
  return result == 0 || fail("close");
}

bool takeProcessTurn(const std::string& name, std::optional<std::chrono::steady_clock::time_point> deadline) {
  std::timed_mutex& turn = oneFor<std::timed_mutex>(name);
  // This gives up at the steady-clock deadline; with no deadline it waits as long as it takes.
  if (deadline) return turn.try_lock_until(*deadline);
  turn.lock();
  return true;
}

// std::timed_mutex must be unlocked by the thread that locked it.
void giveProcessTurn(const std::string& name) { oneFor<std::timed_mutex>(name).unlock(); }

void sleepFor(std::chrono::steady_clock::duration duration) { std::this_thread::sleep_for(duration); }

#endif

}  // namespace zembrolle
