#include "results/LockedAppend.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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

using Clock = std::chrono::steady_clock;

AppendResult failure(std::string what) { return {false, std::move(what)}; }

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
  explicit Backoff(std::chrono::milliseconds timeout) : deadline_(Clock::now() + timeout) {}
  bool waitAgain() {
    const auto now = Clock::now();
    if (now >= deadline_) return false;
    sleepFor(std::min<Clock::duration>(delay_, deadline_ - now));
    delay_ = std::min<Clock::duration>(delay_ * 2, std::chrono::milliseconds(20));
    return true;
  }

 private:
  Clock::time_point deadline_;
  Clock::duration delay_ = std::chrono::microseconds(200);
};

std::string joined(std::string_view header, std::string_view line) {
  std::string bytes;
  bytes.reserve(header.size() + line.size());
  bytes.append(header).append(line);
  return bytes;
}

#ifdef _WIN32

std::string systemMessage(const char* what, DWORD code) {
  return std::string(what) + " failed, Windows error " + std::to_string(code);
}

AppendResult appendLocked(HANDLE file, std::string_view headerWhenEmpty, std::string_view line) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return failure(systemMessage("GetFileSizeEx", GetLastError()));
  if (!SetFilePointerEx(file, size, nullptr, FILE_BEGIN)) {
    return failure(systemMessage("SetFilePointerEx", GetLastError()));
  }
  const std::string bytes = joined(size.QuadPart == 0 ? headerWhenEmpty : std::string_view(), line);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 20));
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) {
      const DWORD code = GetLastError();
      SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
      SetEndOfFile(file);
      return failure(systemMessage("WriteFile", code));
    }
    data += written;
    left -= written;
  }
  return {true, {}};
}

// Locks are held per handle, so two writers in one process exclude each
// other as two computers do.
AppendResult appendExclusive(const std::filesystem::path& path, std::string_view headerWhenEmpty,
                             std::string_view line, std::chrono::milliseconds lockTimeout) {
  Backoff backoff(lockTimeout);
  HANDLE file = INVALID_HANDLE_VALUE;
  for (;;) {
    // A spreadsheet holding the file open refuses sharing: wait as for a lock.
    file = CreateFileW(path.c_str(), GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) break;
    const DWORD code = GetLastError();
    if (code != ERROR_SHARING_VIOLATION && code != ERROR_LOCK_VIOLATION) {
      return failure(systemMessage("CreateFileW", code));
    }
    if (!backoff.waitAgain()) return failure("the file stayed in use by another program");
  }
  OVERLAPPED whole{};
  bool locked = false;
  for (;;) {
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                   MAXDWORD, &whole)) {
      locked = true;
      break;
    }
    const DWORD code = GetLastError();
    // A share without locks still takes the line, in one write.
    if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION) break;
    if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING) {
      CloseHandle(file);
      return failure(systemMessage("LockFileEx", code));
    }
    if (!backoff.waitAgain()) {
      CloseHandle(file);
      return failure("the file stayed locked by another writer");
    }
  }
  AppendResult result = appendLocked(file, headerWhenEmpty, line);
  if (locked) UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
  if (!CloseHandle(file) && result.ok) result = failure(systemMessage("CloseHandle", GetLastError()));
  return result;
}

#else

std::string systemMessage(const char* what, int code) {
  return std::string(what) + ": " + std::strerror(code);
}

// Locks held per open file, so two writers in one process exclude each other
// as two computers do; where the system lacks them, per-process locks do, and
// the caller keeps threads apart itself.
int tryLockWholeFile(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  if (fcntl(fd, F_OFD_SETLK, &whole) == 0) return 0;
  if (errno != EINVAL) return -1;
#endif
  return fcntl(fd, F_SETLK, &whole);
}

AppendResult appendLocked(int fd, std::string_view headerWhenEmpty, std::string_view line) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return failure(systemMessage("fstat", errno));
  if (!S_ISREG(status.st_mode)) return failure("not an ordinary file");
  const std::string bytes = joined(status.st_size == 0 ? headerWhenEmpty : std::string_view(), line);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int code = written < 0 ? errno : ENOSPC;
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

AppendResult appendLockingFile(const std::filesystem::path& path, std::string_view headerWhenEmpty,
                               std::string_view line, std::chrono::milliseconds lockTimeout) {
  // O_NONBLOCK: a pipe planted under the log's name must not hang the game.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return failure(systemMessage("open", errno));
  Backoff backoff(lockTimeout);
  while (tryLockWholeFile(fd) != 0) {
    const int code = errno;
    // A file system without locks still takes the line, in one write.
    if (code == ENOLCK || code == ENOSYS || code == EOPNOTSUPP || code == ENOTSUP) break;
    if (code != EAGAIN && code != EACCES && code != EINTR) {
      ::close(fd);
      return failure(systemMessage("fcntl", code));
    }
    if (!backoff.waitAgain()) {
      ::close(fd);
      return failure("the file stayed locked by another writer");
    }
  }
  AppendResult result = appendLocked(fd, headerWhenEmpty, line);
  // Closing releases the lock; a network file system reports late write
  // errors here, and a record it lost must not count as stored.
  if (::close(fd) != 0 && result.ok) result = failure(systemMessage("close", errno));
  return result;
}

AppendResult appendExclusive(const std::filesystem::path& path, std::string_view headerWhenEmpty,
                             std::string_view line, std::chrono::milliseconds lockTimeout) {
  static std::mutex inProcess;
  const std::lock_guard<std::mutex> guard(inProcess);
  return appendLockingFile(path, headerWhenEmpty, line, lockTimeout);
}

#endif

}  // namespace

AppendResult appendUnderLock(const std::filesystem::path& file, std::string_view headerWhenEmpty,
                             std::string_view line, std::chrono::milliseconds lockTimeout) {
  return appendExclusive(file, headerWhenEmpty, line, lockTimeout);
}

}  // namespace zembrolle
