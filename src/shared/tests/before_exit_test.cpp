// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work held for exit() runs while every static object is still there, also
// one that a thread of its own first made after the work was given: the
// results writer, waited for when the display closes under the program,
// must never meet what it uses already destroyed.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "shared/BeforeExit.h"

namespace zembrolle {
namespace {

std::atomic<bool> staticAlive{false};

// Stands for a static the writer first makes on its own thread (a table of
// per-file turns, a toolkit's cache).
struct MadeOnWorker {
  MadeOnWorker() { staticAlive = true; }
  ~MadeOnWorker() { staticAlive = false; }
};

MadeOnWorker& madeOnWorker() {
  static MadeOnWorker made;
  return made;
}

// Gives the wait for a worker, lets the worker make its static, then calls
// exit(): the worker, still busy when exit() comes, must find the static
// alive to the end of its work.
[[noreturn]] void exitWhileWorkerBusy() {
  std::atomic<bool> ready{false};
  std::atomic<bool> quitting{false};
  std::thread worker;
  runBeforeStaticsGo([&] {
    quitting = true;
    worker.join();
  });
  worker = std::thread([&] {
    madeOnWorker();
    ready = true;
    while (!quitting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The last of its work, after the program began to end.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!staticAlive) {
      std::fputs("a static was destroyed under the worker\n", stderr);
      std::_Exit(3);
    }
  });
  while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::exit(0);
}

TEST(BeforeExit, ExitWaitsForTheWorkerBeforeAnyStaticGoes) {
  EXPECT_EXIT(exitWhileWorkerBusy(), ::testing::ExitedWithCode(0), "");
}

// Run at most once, and not at all when cancelled.
[[noreturn]] void exitAfter(bool cancel, int replacements) {
  for (int i = 0; i < replacements; ++i) {
    runBeforeStaticsGo([i] { std::fprintf(stderr, "work %d ran\n", i); });
  }
  if (cancel) runBeforeStaticsGo({});
  std::exit(0);
}

TEST(BeforeExit, OnlyTheLastWorkGivenRunsAndACancelledOneNever) {
  EXPECT_EXIT(exitAfter(false, 3), ::testing::ExitedWithCode(0), "^work 2 ran\n$");
  EXPECT_EXIT(exitAfter(true, 2), ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace zembrolle
