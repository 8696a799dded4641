// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a test process: record locks on files under the folder
// ZB_NO_LOCKS_UNDER fail with the error number ZB_NO_LOCKS_ERRNO (ENOLCK
// when unset), as on a network home without a lock daemon. Every other
// call goes through unchanged.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

int underRefusingFolder(int fd) {
  const char* folder = getenv("ZB_NO_LOCKS_UNDER");
  if (folder == nullptr || *folder == '\0') return 0;
  char real[PATH_MAX];
  if (realpath(folder, real) == nullptr) return 0;
  char link[64];
  char path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return 0;
  path[n] = '\0';
  const size_t length = strlen(real);
  return strncmp(path, real, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

int refuse(void) {
  const char* code = getenv("ZB_NO_LOCKS_ERRNO");
  errno = code != nullptr && *code != '\0' ? atoi(code) : ENOLCK;
  return -1;
}

int isLockCommand(int cmd) {
  switch (cmd) {
    case F_GETLK: case F_SETLK: case F_SETLKW:
#ifdef F_OFD_SETLK
    case F_OFD_GETLK: case F_OFD_SETLK: case F_OFD_SETLKW:
#endif
      return 1;
    default:
      return 0;
  }
}

using FcntlCall = int (*)(int, int, ...);

int forward(const char* name, int fd, int cmd, void* arg) {
  const auto real = reinterpret_cast<FcntlCall>(dlsym(RTLD_NEXT, name));
  return real(fd, cmd, arg);
}

}  // namespace

extern "C" {

int fcntl(int fd, int cmd, ...) {
  va_list args;
  va_start(args, cmd);
  void* arg = va_arg(args, void*);
  va_end(args);
  if (isLockCommand(cmd) && underRefusingFolder(fd)) return refuse();
  return forward("fcntl", fd, cmd, arg);
}

int fcntl64(int fd, int cmd, ...) {
  va_list args;
  va_start(args, cmd);
  void* arg = va_arg(args, void*);
  va_end(args);
  if (isLockCommand(cmd) && underRefusingFolder(fd)) return refuse();
  return forward("fcntl64", fd, cmd, arg);
}

int flock(int fd, int operation) {
  if (underRefusingFolder(fd)) return refuse();
  const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
  return real(fd, operation);
}

int lockf(int fd, int cmd, off_t len) {
  if (underRefusingFolder(fd)) return refuse();
  const auto real = reinterpret_cast<int (*)(int, int, off_t)>(dlsym(RTLD_NEXT, "lockf"));
  return real(fd, cmd, len);
}

}  // extern "C"
