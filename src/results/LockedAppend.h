#pragma once
// Appends one line to a file that many processes, on many computers, append
// to at the same moments. Plain C++ with the operating system's own calls, so
// it carries no dependency into the part that must behave the same everywhere.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace zembrolle {

struct AppendResult {
  bool ok = false;
  std::string error;  // why the line was not stored, when it was not
};

// Creates `file` when missing, waits up to `lockTimeout` for an exclusive
// lock on it, and appends `line` in a single write, preceded by
// `headerWhenEmpty` when the file is empty at that moment. The emptiness test
// and the write happen under the same lock, so the header is written once
// however many writers create the file together, and no writer's line is
// ever split by another's. A write that fails part way is taken back, so a
// failure leaves the file as it was.
AppendResult appendUnderLock(const std::filesystem::path& file, std::string_view headerWhenEmpty,
                             std::string_view line, std::chrono::milliseconds lockTimeout);

}  // namespace zembrolle
