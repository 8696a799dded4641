// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstring>

#include "resultsview/KeysExportCommand.h"
#include "resultsview/SummaryCommand.h"
#include "resultsview/drawing/ClassReport.h"
#include "resultsview/widgets/ResultsWindow.h"
#include "shared/CommandLine.h"
#include "shared/GraphicalSession.h"
#include "shared/MenusInWindows.h"
#include "shared/SessionBus.h"
#include "shared/QtItalian.h"

namespace {

// Printed with exit code 0 when help is asked for, and with 2 when an option is unknown.
constexpr char Usage[] =
    "Uso: zembrolle-risultati [CARTELLA o CSV...]\n"
    "     zembrolle-risultati --export-summary FILE [CARTELLA o CSV...]\n"
    "     zembrolle-risultati --export-keys FILE [CARTELLA o CSV...]\n"
    "     zembrolle-risultati --pdf FILE [CARTELLA o CSV...]\n"
    "\n"
    "Mostra i risultati della classe scritti dal gioco Zembrolle. Senza cartella\n"
    "legge quella scritta in percorso.txt (nella cartella da cui parte, poi nella\n"
    "cartella personale), poi quella della scuola in /etc/zembrolle/percorso.txt,\n"
    "poi l'ultima aperta.\n"
    "\n"
    "  --export-summary FILE  scrive la tabella della classe in FILE (CSV)\n"
    "  --export-keys FILE     scrive i numeri di ogni alunno a ogni tasto in FILE (CSV)\n"
    "  --pdf FILE             scrive il resoconto della classe in FILE (PDF)\n"
    "  -h, --help             mostra questo aiuto ed esce\n"
    "\n"
    "Vedi \"man 1 zembrolle-risultati\".\n";

constexpr char ExportOption[] = "--export-summary";
constexpr char KeysOption[] = "--export-keys";
constexpr char PdfOption[] = "--pdf";

// Without a window: the class view written to a file, for scripts.
int runExport(int argc, char** argv) {
  // A core application: the summary is written without a window or a display.
  QCoreApplication app(argc, argv);
  // mid(2) drops the program and the option, so the first argument left is FILE and the rest are
  // the inputs.
  QStringList args = QCoreApplication::arguments().mid(2);
  QTextStream errors(stderr);
  if (args.isEmpty()) {
    errors << "Uso: zembrolle-risultati --export-summary FILE [CARTELLA o CSV...]" << Qt::endl;
    // Exit code 2 when FILE is missing, as for an unknown option; exportSummary keeps 1 for inputs
    // that cannot be read and a FILE that cannot be written.
    return 2;
  }
  const QString outFile = args.takeFirst();
  return zembrolle::exportSummary(outFile, args, errors);
}

// Without a window: every pupil's figures at every key, for a spreadsheet.
int runKeysExport(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(2);
  QTextStream errors(stderr);
  if (args.isEmpty()) {
    errors << "Uso: zembrolle-risultati --export-keys FILE [CARTELLA o CSV...]" << Qt::endl;
    return 2;
  }
  const QString outFile = args.takeFirst();
  return zembrolle::exportKeys(outFile, args, errors);
}

// Without a window: the report of the class view, with the first pupil's
// charts, written as a PDF file.
int runPdf(int argc, char** argv) {
  // A report needs no screen: scripts run it where there is none.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A GUI application, not a core one, because the report is painted; with the offscreen platform
  // set above it starts without a display.
  QGuiApplication app(argc, argv);
  QStringList args = QGuiApplication::arguments().mid(2);
  QTextStream errors(stderr);
  if (args.isEmpty()) {
    errors << "Uso: zembrolle-risultati --pdf FILE [CARTELLA o CSV...]" << Qt::endl;
    return 2;
  }
  const QString outFile = args.takeFirst();
  return zembrolle::exportReport(outFile, args, errors);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  // The arguments as typed, read before any application object exists, so help and unknown options
  // are answered before the toolkit starts.
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (zembrolle::asksForHelp(arguments)) return zembrolle::printUsage(Usage, 0);
  const QStringList options = {ExportOption, KeysOption, PdfOption};
  // The three export options are the only ones allowed here; the window's path checks again below,
  // after the toolkit has taken its own options.
  if (zembrolle::unknownOption(arguments, options, true)) return zembrolle::printUsage(Usage, 2);
  // These two calls come before any application object is made, on every path that follows.
  zembrolle::keepMenusInWindows();
  zembrolle::avoidSilentSessionBus();
  // Only the first argument chooses a mode, compared byte for byte with the option as written.
  if (argc > 1 && std::strcmp(argv[1], ExportOption) == 0) return runExport(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], KeysOption) == 0) return runKeysExport(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], PdfOption) == 0) return runPdf(argc, argv);
  // Reached only when no export option came first: the graphical session needs a screen, unlike
  // the export paths above.
  const auto app = zembrolle::openGraphicalSession<QApplication>(argc, argv);
  // The toolkit has taken its own options: any left is unknown.
  if (zembrolle::unknownOption(QApplication::arguments().mid(1), {}, false)) return zembrolle::printUsage(Usage, 2);
  // Set before the window is made, so whatever it builds from these names sees them.
  QApplication::setApplicationName(QStringLiteral("Zembrolle Risultati"));
  QApplication::setOrganizationName(QStringLiteral("Zembrolle"));
  zembrolle::installQtItalian(*app);
  zembrolle::ResultsWindow window;
  // What is left after the toolkit's options, without the program name: folders or CSV files; with
  // none, the window looks for logs as the usage text tells.
  window.openLogs(QApplication::arguments().mid(1));
  window.show();
  // The event loop's result becomes the exit code.
  return QApplication::exec();
}
