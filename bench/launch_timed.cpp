// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program in place of itself after writing, as its first output
// line, "launch <microseconds>": the moment it was started on the system's
// monotonic clock, the clock of the program's trace lines.
//
//   zb_launch_timed <program> [arguments...]
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
    return 2;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long micros = static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
  std::printf("launch %lld\n", micros);
  std::fflush(stdout);
  execvp(argv[1], argv + 1);
  std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], argv[1], std::strerror(errno));
  return 127;
}
