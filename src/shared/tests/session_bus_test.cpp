// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus is used when it answers, left alone when it is of a kind
// not looked at or plainly absent (the bus library finds that out at once),
// and avoided when none is named or the named one never answers.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "shared/SessionBus.h"

namespace zembrolle {
namespace {

// A listening socket at `path`; when `answers`, each connection is told
// something at once, as a bus answers the start of the handshake.
class FakeBus {
 public:
  FakeBus(const QByteArray& path, bool answers) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(fd_, 4), 0);
    if (answers) {
      server_ = std::thread([fd = fd_] {
        for (int client; (client = ::accept(fd, nullptr, nullptr)) >= 0;) {
          char hello[16];
          (void)!::read(client, hello, sizeof hello);
          (void)!::write(client, "REJECTED EXTERNAL\r\n", 19);
          ::close(client);
        }
      });
    }
  }
  ~FakeBus() {
    ::shutdown(fd_, SHUT_RDWR);
    if (server_.joinable()) server_.join();
    ::close(fd_);
  }

 private:
  int fd_ = -1;
  std::thread server_;
};

TEST(SessionBus, UsedWhenItAnswersAvoidedWhenSilentOrUnnamed) {
  QTemporaryDir dir;
  const QByteArray answering = dir.filePath(QStringLiteral("answering")).toUtf8();
  const QByteArray silent = dir.filePath(QStringLiteral("silent")).toUtf8();
  const FakeBus answeringBus(answering, true);
  const FakeBus silentBus(silent, false);
  const struct {
    QByteArray address;
    SessionBus expected;
  } cases[] = {
      {"", SessionBus::NotNamed},
      {"  ", SessionBus::NotNamed},
      {"unix:path=" + answering, SessionBus::Answers},
      {"unix:path=" + answering + ",guid=0123;unix:path=/elsewhere", SessionBus::Answers},
      {"unix:path=" + silent, SessionBus::Silent},
      {"unix:path=" + dir.filePath(QStringLiteral("missing")).toUtf8(), SessionBus::Answers},
      {"tcp:host=localhost,port=1", SessionBus::Answers},
      {"unix:path=" + QByteArray(200, 'x'), SessionBus::Answers},
  };
  for (const auto& c : cases) EXPECT_EQ(lookAtSessionBus(c.address, 300), c.expected) << c.address.constData();
}

}  // namespace
}  // namespace zembrolle
