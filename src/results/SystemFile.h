// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An open file as the operating system holds it, for what the results files
// need beyond the standard library: never waiting on a pipe, writing all of
// a text at the end as it is then, forcing it to the disk,
// locking it or one byte of it, and hearing of a write that failed late, at
// closing. Written once for Windows and once for the other systems; plain
// C++, so the appends carry no dependency.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zembrolle {

class SystemFile {
 public:
  enum class Mode {
    Read,     // reading only
    Replace,  // writing from the start: made, or emptied; nobody else may open it meanwhile
    Shared,   // reading and appending, shared with every other writer; made when missing.
              // Where this account may only write, appending only
  };
  enum class Locking {
    Locked,
    Busy,         // another holds it: try again later
    Unsupported,  // the file system has no locks (a network home without a lock daemon)
    Failed,
  };

  SystemFile(const std::filesystem::path& path, Mode mode);
  ~SystemFile();
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  bool isOpen() const;
  // Why the last call failed, with the system's own reason.
  const std::string& error() const { return error_; }
  // The open failed because this account may not open the file so.
  bool refused() const { return refused_; }
  // The open failed because another program holds the file and shares it
  // with nobody (a spreadsheet on Windows): try again later.
  bool inUse() const { return inUse_; }

  // The size of an ordinary file; nothing for anything else (a pipe, a
  // device) or when it cannot be known.
  std::optional<std::uint64_t> ordinarySize();
  // The byte at `offset`, or -1 when it cannot be read (a file this
  // account may only write).
  int byteAt(std::uint64_t offset);
  // Writes all of `bytes` at the end of the file as it is at each write, so
  // two writers never write over each other.
  bool writeAll(std::string_view bytes);
  // Cuts the file back to `size` bytes.
  bool truncate(std::uint64_t size);
  // Forces what was written to the disk.
  bool sync();
  // An exclusive lock on the whole file, or on `byte` alone, taken at once
  // or not at all; held until unlocked or closed.
  Locking tryLock(int byte = -1);
  void unlockWhole();
  // Closes the file; false when the system reports a write that failed
  // late (a network file system does so here).
  bool close();

 private:
  bool fail(const char* what);
  std::intptr_t handle_;
  std::string error_;
  bool refused_ = false;
  bool inUse_ = false;
};

// Whether a lock on a file keeps the threads of one process apart as it
// keeps processes apart. Where it does not, a file's writers in this
// process take turns too.
#ifdef _WIN32
inline constexpr bool LocksKeepThreadsApart = true;  // locks are held per handle
#else
inline constexpr bool LocksKeepThreadsApart = false;  // the per-process locks, where the others are missing
#endif

// Turns the threads of this process take, one name at a time: also where a
// file system has no locks, the holders in this process write one after the
// other. Waits until `deadline`, or as long as it takes without one; false
// when the turn did not come.
bool takeProcessTurn(const std::string& name,
                     std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);
void giveProcessTurn(const std::string& name);

// Sleeps for `duration`, at least a millisecond on Windows.
void sleepFor(std::chrono::steady_clock::duration duration);

}  // namespace zembrolle
