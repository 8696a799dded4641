// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Timestamped trace lines for the end-to-end tests and the benchmarks. Off
// by default; QT_LOGGING_RULES="zembrolle.trace.debug=true" switches them
// on. Each line starts with the monotonic clock in microseconds, the clock
// other processes on the machine read too.

#include <QLoggingCategory>
#include <QString>

namespace zembrolle {

Q_DECLARE_LOGGING_CATEGORY(zbTrace)

// Microseconds on the system's monotonic clock.
qint64 traceClockMicros();

}  // namespace zembrolle

#define ZB_TRACE(...) \
  qCDebug(zembrolle::zbTrace).noquote() << zembrolle::traceClockMicros() << __VA_ARGS__
