// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A lab session that ends (logging out, a shutdown, Ctrl+C in a terminal)
// sends the program SIGTERM, SIGHUP or SIGINT. Their default is to end the
// process at once, losing a round the results writer has not yet put on
// disk: instead the program quits as if its window were closed, and waits
// for the writer as it does then.

#include <functional>

class QCoreApplication;
class QObject;

namespace zembrolle {

// After the application is made: SIGTERM, SIGHUP and SIGINT make its event
// loop quit (with status 0). Nothing on Windows, whose session end reaches
// the toolkit as a message.
void quitOnTerminationSignals(QCoreApplication& app);

// Whether such a signal came. Before the event loop runs (a message of the
// start-up waiting for the pupil) quitting it does nothing: the program
// then never enters it.
bool terminationRequested();
// Calls `stop` when such a signal comes while `context` lives: a nested
// wait ends with it.
void onTermination(QObject* context, std::function<void()> stop);

}  // namespace zembrolle
