// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The programs' windows need a graphical session. Started without one (over
// SSH without X forwarding, from a text console, by a script), Qt would end
// the program with its own abort and a message about platform plugins that
// means nothing to a teacher. Instead the program says, in Italian and
// English, what it needs and how to give it, and exits with status 1.

#include <memory>

namespace zembrolle {

// The message, in Italian then in English.
const char* noGraphicalSessionMessage();

// True when nothing names a display or a platform for Qt: no DISPLAY, no
// WAYLAND_DISPLAY, no QT_QPA_PLATFORM and no -platform argument.
bool nothingNamesADisplay(int argc, char** argv);

// While it lives, a fatal message from Qt (the display could not be opened)
// prints the message above and ends the program with status 1 instead of
// Qt's abort.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

// Prints the message and exits with status 1.
[[noreturn]] void exitWithoutGraphicalSession();

// Exits with the message when nothing names a display; otherwise constructs
// App (QApplication) and, should the display fail to open, exits with the
// same message.
template <class App>
std::unique_ptr<App> openGraphicalSession(int& argc, char** argv) {
  if (nothingNamesADisplay(argc, argv)) exitWithoutGraphicalSession();
  NoDisplayGuard guard;
  return std::make_unique<App>(argc, argv);
}

}  // namespace zembrolle
