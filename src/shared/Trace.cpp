// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/Trace.h"

#include <chrono>

namespace zembrolle {

Q_LOGGING_CATEGORY(zbTrace, "zembrolle.trace", QtWarningMsg)

qint64 traceClockMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zembrolle
