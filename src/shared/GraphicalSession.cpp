// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/GraphicalSession.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zembrolle {

namespace {

// The handler in place before the guard; chained to and put back when the guard ends.
QtMessageHandler previousHandler = nullptr;

void fatalMeansNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // A fatal message never reaches Qt's abort: exitWithoutGraphicalSession does not return. Other
  // messages go on to the earlier handler, or to standard error in Qt's format.
  if (type == QtFatalMsg) exitWithoutGraphicalSession();
  if (previousHandler) {
    previousHandler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to the empty string counts as unset.
  return value && *value;
}

}  // namespace

const char* noGraphicalSessionMessage() {
  return "Questo programma ha bisogno di una sessione grafica: avvialo dal desktop,\n"
         "oppure via SSH con l'inoltro di X (ssh -X) o senza schermo con xvfb-run.\n"
         "This program needs a graphical session: start it from the desktop,\n"
         "or over SSH with X forwarding (ssh -X), or without a screen under xvfb-run.\n";
}

bool nothingNamesADisplay(int argc, char** argv) {
  // Any of these lets Qt try to open a display; if that fails the guard's handler takes over.
  if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM")) return false;
  for (int i = 1; i < argc; ++i) {
    // "-platform" and "--platform" take their value as the next argument; "-platform=" carries it
    // in the same one, hence the 10-character prefix.
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
        std::strncmp(argv[i], "-platform=", 10) == 0)
      return false;
  }
  return true;
}

void exitWithoutGraphicalSession() {
  std::fputs(noGraphicalSessionMessage(), stderr);
  // _Exit skips the flushing of stdio buffers, so the message is flushed here first.
  std::fflush(stderr);
  // Qt is half-way through its start-up here: nothing to tidy up.
  std::_Exit(1);
}

// Installing returns the current handler, kept so fatalMeansNoDisplay can chain to it and the
// destructor can restore it.
NoDisplayGuard::NoDisplayGuard() { previousHandler = qInstallMessageHandler(fatalMeansNoDisplay); }

NoDisplayGuard::~NoDisplayGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace zembrolle
