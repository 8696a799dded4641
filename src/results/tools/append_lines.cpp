// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One computer of a lab appending to a shared log through the locked append,
// as fast as it can; a check starts several at once and then reads the log.
// Plain C++ with no Qt, so it also builds for Windows and runs under Wine.
//
//   zb_append_lines <file> <writer> <lines> [<start file>]
//
// With a start file, the writer first creates "<start file>.ready<writer>"
// and then waits for the start file to appear, so that writers started one
// after another begin at the same moment.
//
// Line n of writer w is "writer w line n " followed by the letter 'a' + w up
// to 2000 characters, then CR LF: long enough that a line split by another
// writer would show. An empty file first gets the header line "header".
// Exit status: 0 when every line was stored, 1 for bad arguments, 2 when a
// line was not (the reason on standard error).
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "results/LockedAppend.h"

namespace {

constexpr std::size_t LineChars = 2000;

bool parseCount(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

std::string lineOf(int writer, int number) {
  std::string line = "writer " + std::to_string(writer) + " line " + std::to_string(number) + ' ';
  if (line.size() < LineChars) line.append(LineChars - line.size(), char('a' + writer % 26));
  return line + "\r\n";
}

bool waitForStart(const std::filesystem::path& start, int writer) {
  std::ofstream(start.string() + ".ready" + std::to_string(writer)).put('\n');
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  std::error_code error;
  while (!std::filesystem::exists(start, error)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int writer = 0;
  int lines = 0;
  if ((argc != 4 && argc != 5) || !parseCount(argv[2], writer) || !parseCount(argv[3], lines)) {
    std::fprintf(stderr, "usage: %s <file> <writer> <lines> [<start file>]\n",
                 argc > 0 ? argv[0] : "zb_append_lines");
    return 1;
  }
  if (argc == 5 && !waitForStart(argv[4], writer)) {
    std::fprintf(stderr, "writer %d: no start within a minute\n", writer);
    return 2;
  }
  for (int number = 0; number < lines; ++number) {
    const zembrolle::AppendResult result = zembrolle::appendUnderLock(
        argv[1], "header\r\n", lineOf(writer, number), std::chrono::milliseconds(20000));
    if (!result.ok) {
      std::fprintf(stderr, "writer %d line %d: %s\n", writer, number, result.error.c_str());
      return 2;
    }
  }
  return 0;
}
