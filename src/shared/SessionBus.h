// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The toolkit asks the session's message bus about accessibility before the
// first window shows, and waits for its answer without a limit. A session
// without a bus (a lab's bare X session, a test display) makes the bus
// library start one on the fly, which can hang; a bus that accepts but
// never answers hangs for ever. Either would keep the pupil's window off the
// screen. So before the toolkit starts, the bus is looked at once: when none
// is named, or the named one does not answer within a second, this program
// goes without it.

#include <QByteArray>

namespace zembrolle {

enum class SessionBus {
  Answers,    // named and answering, or of a kind not looked at: used
  NotNamed,   // no bus named: none is started
  Silent,     // named but silent: not used
};

// Looks at the bus `address` names (the session's DBUS_SESSION_BUS_ADDRESS)
// and waits at most `waitMillis` for it to answer.
SessionBus lookAtSessionBus(const QByteArray& address, int waitMillis = 1000);

// Looks at this session's bus and, unless it answers, tells the bus
// library not to use or start one. Before the QApplication is made.
void avoidSilentSessionBus();

}  // namespace zembrolle
