// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a test process: a write to a file under the folder
// ZB_HANG_WRITES_UNDER never returns, as on a network share that stopped
// answering. Every other call goes through unchanged.
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

bool underHungFolder(int fd) {
  const char* folder = getenv("ZB_HANG_WRITES_UNDER");
  if (folder == nullptr || *folder == '\0') return false;
  char real[PATH_MAX];
  if (realpath(folder, real) == nullptr) return false;
  char link[64];
  char path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  const size_t length = strlen(real);
  return strncmp(path, real, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, size_t count) {
  if (underHungFolder(fd)) {
    for (;;) pause();
  }
  const auto real = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
  return real(fd, buffer, count);
}

}  // extern "C"
