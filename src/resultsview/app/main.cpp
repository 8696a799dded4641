// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstring>

#include "resultsview/KeysExportCommand.h"
#include "resultsview/SummaryCommand.h"
#include "resultsview/widgets/ResultsWindow.h"
#include "shared/GraphicalSession.h"
#include "shared/MenusInWindows.h"
#include "shared/SessionBus.h"
#include "shared/QtItalian.h"

namespace {

constexpr char ExportOption[] = "--export-summary";
constexpr char KeysOption[] = "--export-keys";
constexpr char PdfOption[] = "--pdf";

// Without a window: the class view written to a file, for scripts.
int runExport(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(2);
  QTextStream errors(stderr);
  if (args.isEmpty()) {
    errors << "Uso: zembrolle-risultati --export-summary FILE [CARTELLA o CSV...]" << Qt::endl;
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

// Without showing the window: the report of the class view, with the first
// pupil's charts, written as a PDF file.
int runPdf(int argc, char** argv) {
  // A report needs no screen: scripts run it where there is none.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = QApplication::arguments().mid(2);
  QTextStream errors(stderr);
  if (args.isEmpty()) {
    errors << "Uso: zembrolle-risultati --pdf FILE [CARTELLA o CSV...]" << Qt::endl;
    return 2;
  }
  const QString outFile = args.takeFirst();
  zembrolle::ResultsWindow window;
  window.openLogs(args);
  const QStringList unreadable = window.live().unreadableLogs();
  if (unreadable.size() == window.live().logPaths().size()) {
    errors << "Nessun file di risultati leggibile: " << unreadable.join(QStringLiteral(", ")) << Qt::endl;
    return 1;
  }
  QFile::remove(outFile);
  if (!window.savePdf(outFile)) {
    errors << "Non posso scrivere " << QDir::toNativeSeparators(outFile) << Qt::endl;
    return 1;
  }
  errors << "Righe non lette: " << window.live().unreadableLines() << Qt::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  zembrolle::keepMenusInWindows();
  zembrolle::avoidSilentSessionBus();
  if (argc > 1 && std::strcmp(argv[1], ExportOption) == 0) return runExport(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], KeysOption) == 0) return runKeysExport(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], PdfOption) == 0) return runPdf(argc, argv);
  const auto app = zembrolle::openGraphicalSession<QApplication>(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zembrolle Risultati"));
  QApplication::setOrganizationName(QStringLiteral("Zembrolle"));
  zembrolle::installQtItalian(*app);
  zembrolle::ResultsWindow window;
  window.openLogs(QApplication::arguments().mid(1));
  window.show();
  return QApplication::exec();
}
