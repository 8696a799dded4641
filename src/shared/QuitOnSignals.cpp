// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/QuitOnSignals.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>
#include <vector>

#ifndef _WIN32
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace zembrolle {
namespace {

bool requested = false;

struct Stopper {
  QPointer<QObject> context;
  std::function<void()> stop;
};
std::vector<Stopper> stoppers;

void terminate() {
  requested = true;
  QCoreApplication::quit();
  // Each may open another wait or end one; those that came meanwhile wait
  // for the next signal.
  std::vector<Stopper> now = std::exchange(stoppers, {});
  for (Stopper& stopper : now) {
    if (stopper.context) stopper.stop();
  }
}

}  // namespace

bool terminationRequested() { return requested; }

void onTermination(QObject* context, std::function<void()> stop) {
  std::erase_if(stoppers, [](const Stopper& stopper) { return stopper.context.isNull(); });
  stoppers.push_back({context, std::move(stop)});
}

#ifdef _WIN32

void quitOnTerminationSignals(QCoreApplication&) {}

#else

namespace {

// Written by the handler, read by the event loop: a handler may do little
// more than write(2).
int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int signal) {
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void quitOnTerminationSignals(QCoreApplication& app) {
  if (signalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    terminate();
  });
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

#endif

}  // namespace zembrolle
