// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/BeforeExit.h"

#include <utility>

namespace zembrolle {
namespace {

struct HeldWork {
  std::function<void()> work;
  ~HeldWork() {
    if (const std::function<void()> run = std::exchange(work, {})) run();
  }
};

// Made on first use, so its destructor is registered on the thread that
// gives the work.
thread_local HeldWork held;

}  // namespace

void runBeforeStaticsGo(std::function<void()> work) { held.work = std::move(work); }

}  // namespace zembrolle
