#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

#include "resultsview/SummaryCommand.h"
#include "resultsview/widgets/ResultsWindow.h"
#include "state/QtItalian.h"

namespace {

constexpr char ExportOption[] = "--export-summary";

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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], ExportOption) == 0) return runExport(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zembrolle Risultati"));
  QApplication::setOrganizationName(QStringLiteral("Zembrolle"));
  zembrolle::installQtItalian(app);
  zembrolle::ResultsWindow window;
  window.openLogs(QApplication::arguments().mid(1));
  window.show();
  return QApplication::exec();
}
