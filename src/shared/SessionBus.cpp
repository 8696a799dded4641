// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/SessionBus.h"

#include <QByteArrayList>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace zembrolle {
namespace {

// What the bus library takes for "no bus, and start none".
constexpr char NoBus[] = "disabled:";

#ifdef Q_OS_UNIX
// The socket of the first "unix:path=" or "unix:abstract=" address; false
// for any other kind.
bool unixSocketOf(const QByteArray& address, sockaddr_un& socketAddress, socklen_t& length) {
  const QByteArray first = address.split(';').value(0);
  if (!first.startsWith("unix:")) return false;
  for (const QByteArray& pair : first.mid(5).split(',')) {
    const qsizetype equals = pair.indexOf('=');
    if (equals < 0) continue;
    const QByteArray key = pair.left(equals);
    const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
    const bool abstract = key == "abstract";
    if (!abstract && key != "path") continue;
    // The path, after a NUL for an abstract socket, must fit.
    if (value.isEmpty() || value.size() + 1 > qsizetype(sizeof socketAddress.sun_path)) return false;
    std::memset(&socketAddress, 0, sizeof socketAddress);
    socketAddress.sun_family = AF_UNIX;
    std::memcpy(socketAddress.sun_path + (abstract ? 1 : 0), value.constData(), std::size_t(value.size()));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) + std::size_t(value.size()) +
                       (abstract ? 0 : 1));
    return true;
  }
  return false;
}

bool waitFor(int fd, short events, int millis) {
  pollfd watched{fd, events, 0};
  int ready = 0;
  do ready = ::poll(&watched, 1, millis);
  while (ready < 0 && errno == EINTR);
  return ready > 0;
}
#endif

}  // namespace

SessionBus lookAtSessionBus(const QByteArray& address, int waitMillis) {
  if (address.trimmed().isEmpty()) return SessionBus::NotNamed;
#ifdef Q_OS_UNIX
  sockaddr_un socketAddress{};
  socklen_t length = 0;
  if (!unixSocketOf(address, socketAddress, length)) return SessionBus::Answers;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return SessionBus::Answers;
  SessionBus verdict = SessionBus::Answers;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0 ||
      (errno == EINPROGRESS && waitFor(fd, POLLOUT, waitMillis))) {
    // A bus answers the opening of its handshake at once, whatever it says.
    static const char hello[] = "\0AUTH\r\n";
    const bool sent = ::send(fd, hello, sizeof hello - 1, MSG_NOSIGNAL) == ssize_t(sizeof hello - 1);
    if (sent && !waitFor(fd, POLLIN, waitMillis)) verdict = SessionBus::Silent;
  } else if (errno == EINPROGRESS) {
    verdict = SessionBus::Silent;
  }
  // Refused or missing: the bus library finds that out at once by itself.
  ::close(fd);
  return verdict;
#else
  Q_UNUSED(waitMillis);
  return SessionBus::Answers;
#endif
}

void avoidSilentSessionBus() {
  QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  // Unnamed, the bus library first tries the user's bus in the runtime
  // folder, as a desktop with a per-user bus leaves it.
#ifdef Q_OS_UNIX
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (address.trimmed().isEmpty() && !runtime.isEmpty() && ::access((runtime + "/bus").constData(), F_OK) == 0)
    address = "unix:path=" + runtime + "/bus";
#endif
  const SessionBus bus = lookAtSessionBus(address);
  if (bus == SessionBus::Answers) return;
  if (bus == SessionBus::Silent)
    std::fprintf(stderr, "The session bus does not answer: this program goes without it.\n");
  qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
}

}  // namespace zembrolle
