// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/Game.h"
#include "shared/BeforeExit.h"
#include "shared/CommandLine.h"
#include "shared/GraphicalSession.h"
#include "shared/MenusInWindows.h"
#include "shared/SessionBus.h"
#include "shared/QtItalian.h"
#include "shared/QuitOnSignals.h"

namespace {

constexpr char Usage[] =
    "Uso: zembrolle\n"
    "\n"
    "Il gioco per imparare a scrivere con la tastiera: lettere, sillabe, cifre e\n"
    "simboli cadono sulla città e si distruggono scrivendoli. Non prende opzioni:\n"
    "i risultati vanno nella cartella scritta in percorso.txt, nella cartella da\n"
    "cui parte il gioco (vedi \"man 6 zembrolle\").\n"
    "\n"
    "  -h, --help   mostra questo aiuto ed esce\n";

zembrolle::Game* runningGame = nullptr;

// Waits for the results writer as a closing window does. When a thread is
// stuck on a share that hangs, nothing it holds may be destroyed under it:
// what it was sending, and every round that waited behind it, is kept on
// this computer, and the program ends here with `status`.
void finishWriting(zembrolle::Game& game, int status) {
  if (game.finishWriting()) return;
  std::fflush(nullptr);
  std::_Exit(status);
}

// The toolkit ends the program with exit() when its display goes away (a
// session closed under it): the round the results writer holds is waited
// for then too, to its end, since exit() destroys no game to wait for it.
void finishWritingAtExit() {
  zembrolle::Game* game = std::exchange(runningGame, nullptr);
  if (game == nullptr) return;
  finishWriting(*game, 1);
  game->waitUntilWritten();
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (zembrolle::asksForHelp(arguments)) return zembrolle::printUsage(Usage, 0);
  if (zembrolle::unknownOption(arguments, {}, true)) return zembrolle::printUsage(Usage, 2);
  // A round repaints a small rectangle at every frame, over the one it
  // painted the frame before. Through shared memory Qt must wait for the X
  // server to have read that rectangle before painting it again, a round
  // trip per frame; sent over the connection, the few kilobytes cost the
  // program and the server about half as much processor time.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  zembrolle::keepMenusInWindows();
  zembrolle::avoidSilentSessionBus();
  const auto app = zembrolle::openGraphicalSession<QApplication>(argc, argv);
  // What the toolkit did not take is nothing the game knows.
  if (QApplication::arguments().size() > 1) return zembrolle::printUsage(Usage, 2);
  QApplication::setApplicationName(QStringLiteral("Zembrolle"));
  QApplication::setOrganizationName(QStringLiteral("Zembrolle"));
  zembrolle::installQtItalian(*app);
  zembrolle::quitOnTerminationSignals(*app);
  zembrolle::Game game;
  runningGame = &game;
  zembrolle::runBeforeStaticsGo(finishWritingAtExit);
  game.start();
  // A signal during the start-up's message came before the loop could quit.
  const int status = zembrolle::terminationRequested() ? 0 : QApplication::exec();
  runningGame = nullptr;
  zembrolle::runBeforeStaticsGo({});
  finishWriting(game, status);
  return status;
}
