// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/ResultsWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <algorithm>

#include "art/ArtRenderer.h"
#include "resultsview/LogInputs.h"
#include "resultsview/drawing/ClassReport.h"
#include "resultsview/widgets/ClassKeysPanel.h"
#include "resultsview/widgets/ClassTablePane.h"
#include "resultsview/widgets/CsvExportAction.h"
#include "resultsview/widgets/FamilyPagesAction.h"
#include "resultsview/widgets/PupilKeysPanel.h"
#include "resultsview/widgets/PupilMergesMenu.h"
#include "resultsview/widgets/PupilPanel.h"
#include "resultsview/widgets/ReportActions.h"
#include "shared/Trace.h"

namespace zembrolle {
namespace {

constexpr char IconPath[] = ":/resultsview/results-emblem.svg";
// The window as a classroom's usual screen allows it, and the least width
// at which the pupil's charts still read well.
constexpr QSize WantedSize(1280, 760);
// The splitter never narrows the pupil panel below this width to widen the table.
constexpr int PupilPanelWidth = 440;

QIcon resultsIcon() {
  QIcon icon;
  // The SVG is rendered at each of these seven sizes, so every icon size is drawn sharp instead of
  // scaled from one bitmap.
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(art::renderSvgFile(QString::fromLatin1(IconPath), {side, side})));
  }
  return icon;
}

}  // namespace

// live_ is declared before table_, so the book it hands the table already exists. Widgets made
// without a parent are reparented by layOut. The key source lambdas read liveKeys_, which lives as
// long as this window.
ResultsWindow::ResultsWindow(QWidget* parent)
    : QMainWindow(parent),
      merges_(new PupilMergesMenu(this)),
      loading_(new QProgressBar),
      keysLater_(new QTimer(this)),
      table_(new ClassTablePane(live_.book())),
      pupil_(new PupilPanel),
      tabs_(new QTabWidget),
      pupilKeys_(new PupilKeysPanel),
      classKeys_(new ClassKeysPanel),
      status_(new QLabel),
      split_(new QSplitter) {
  setWindowTitle(QStringLiteral("Zembrolle - Risultati della classe"));
  setWindowIcon(resultsIcon());
  buildMenus();
  layOut();
  setKeySource([this](const QDate& from, const QDate& to) { return liveKeys_.pupils(from, to); },
               [this](const QString& key, const QDate& from, const QDate& to) {
                 return liveKeys_.pupil(key, from, to);
               });
  fitToScreen();
  followLogs();
  followKeys();
}

void ResultsWindow::layOut() {
  split_->addWidget(table_);
  split_->addWidget(pupil_);
  // Neither the table nor the pupil panel can be dragged down to nothing.
  split_->setChildrenCollapsible(false);
  // These are only starting sizes; placeSplit corrects them once the widths are known.
  split_->setSizes({700, 580});
  tabs_->addTab(split_, QStringLiteral("&Partite"));
  tabs_->addTab(pupilKeys_, QStringLiteral("Tasti dell'&alunno"));
  tabs_->addTab(classKeys_, QStringLiteral("Tasti della &classe"));
  setCentralWidget(tabs_);
  table_->table()->setFocus();
  // A stretch of 1 lets the status text take the bar's free width; the progress bar sits at the
  // right as a permanent widget.
  statusBar()->addWidget(status_, 1);
  // The detailed logs load beside the window; the bar says how far.
  loading_->setMaximumWidth(220);
  loading_->setFormat(QStringLiteral("Tasti: %p%"));
  loading_->hide();
  statusBar()->addPermanentWidget(loading_);
}

// As large as a classroom's usual screen allows; on a smaller screen the
// window manager fits it, frame and all, to what the screen has.
void ResultsWindow::fitToScreen() {
  // With no screen known, the room equals WantedSize exactly, which takes the plain resize branch.
  const QRect room = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), WantedSize);
  // Room for the window manager's frame and title bar besides.
  const QSize frame(16, 48);
  // A 1024x600 screen fails the test (600 < 760 + 48), so the window is bounded to the room and
  // maximized. A 1920x1080 screen passes, and the window gets 1280x760.
  if (room.width() < WantedSize.width() + frame.width() || room.height() < WantedSize.height() + frame.height()) {
    resize(room.size().boundedTo(WantedSize));
    setWindowState(Qt::WindowMaximized);
  } else {
    resize(WantedSize);
  }
}

void ResultsWindow::followLogs() {
  connect(table_, &ClassTablePane::pupilChanged, this, &ResultsWindow::showSelectedPupil);
  connect(table_, &ClassTablePane::rowsShown, this, &ResultsWindow::shownRows);
  connect(table_, &ClassTablePane::widthChanged, this, &ResultsWindow::placeSplit);
  // The merges menu acts on the pupil selected when the menu is asked for.
  connect(table_, &ClassTablePane::pupilMenuRequested, this, [this](const QPoint& at) {
    merges_->showMenu(live_.book(), table_->selectedPupil(), at);
  });
  connect(merges_, &PupilMergesMenu::changed, this, &ResultsWindow::mergesChanged);
  // A full reset redraws both the class table and the class's keys.
  connect(&live_, &LiveResults::reset, table_, &ClassTablePane::refresh);
  connect(&live_, &LiveResults::reset, classKeys_, &ClassKeysPanel::refresh);
  // Only the pupils listed get new rounds in the table, while the class's keys are recomputed
  // whole.
  connect(&live_, &LiveResults::roundsAdded, this, [this](const QList<int>& pupils) {
    classKeys_->refresh();
    table_->roundsAdded(pupils);
  });
  connect(&live_, &LiveResults::problemsChanged, this, &ResultsWindow::updateStatus);
}

void ResultsWindow::followKeys() {
  connect(&liveKeys_, &LiveKeys::progress, this, [this](qint64 read, qint64 total) {
    loading_->setRange(0, 1000);
    // Progress is kept in thousandths so 64-bit byte counts fit the bar's int range. For example,
    // 3 of 6 units read gives 500, shown as 50%. A total of 0 shows 0.
    loading_->setValue(total > 0 ? int(std::min<qint64>(read * 1000 / total, 1000)) : 0);
    loading_->setVisible(liveKeys_.loading());
  });
  // start() on a running single-shot timer restarts it, so a burst of changes yields one
  // keysChanged, 250 ms after the last.
  keysLater_->setSingleShot(true);
  keysLater_->setInterval(250);
  connect(keysLater_, &QTimer::timeout, this, &ResultsWindow::keysChanged);
  // qOverload<> picks the argument-free QTimer::start.
  connect(&liveKeys_, &LiveKeys::changed, keysLater_, qOverload<>(&QTimer::start));
}

// The selected pupil is shown again so the Missed column and the keys tab take in the new detail.
void ResultsWindow::keysChanged() {
  loading_->setVisible(liveKeys_.loading());
  classKeys_->refresh();
  showSelectedPupil();
  ZB_TRACE("results keys" << liveKeys_.pupilCount() << "pupils" << (liveKeys_.loading() ? "loading" : "ready"));
}

// Both sources take the same merges, so round tables and key figures group pupils alike.
void ResultsWindow::mergesChanged(const PupilMerges& merges) {
  live_.setMerges(merges);
  liveKeys_.setMerges(merges);
}

void ResultsWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Apri file..."), QKeySequence::Open, this, [this] { chooseFiles(false); });
  file->addAction(QStringLiteral("Apri &cartella..."), this, &ResultsWindow::chooseFolder);
  file->addAction(QStringLiteral("A&ggiungi file..."), this, [this] { chooseFiles(true); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Esporta la tabella in CSV..."), this,
                  [this] { exportClassCsv(this, live_.book(), table_->rows()); });
  // The contents are built when the action fires, from the sort, view and selection current at
  // that moment and the current time.
  const auto report = [this] {
    return classReport(live_.book(), table_->sortedRows(), table_->reportView(), table_->selectedPupil(),
                       QDateTime::currentDateTime());
  };
  file->addAction(QStringLiteral("&Stampa..."), QKeySequence::Print, this,
                  [this, report] { printClassReport(this, report()); });
  file->addAction(QStringLiteral("Salva come &PDF..."), this, [this, report] { saveClassReportPdf(this, report()); });
  file->addAction(QStringLiteral("Pagine per le &famiglie (PDF)..."), this,
                  [this] { exportFamilyPages(this, shownPupilsKeys()); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Esci"), QKeySequence::Quit, this, &QWidget::close);
}

void ResultsWindow::openLogs(const QStringList& inputs) {
  const QStringList logs = logPaths(inputs);
  // The folder found again at the next start without one named.
  if (!logs.isEmpty() && QFileInfo(logs.front()).isFile()) rememberClassFolder(QFileInfo(logs.front()).absolutePath());
  // The teacher's merges and the detailed logs live beside the logs.
  merges_->open(logs);
  QStringList details;
  // Several logs in one folder share a single detailed log, so each folder's detailed log is
  // listed once.
  for (const QString& log : logs) {
    const QString detail = detailLogInFolder(QFileInfo(log).absolutePath());
    if (!details.contains(detail)) details << detail;
  }
  // The merges are set before opening, so the first load already groups pupils as the teacher
  // merged them.
  live_.setMerges(merges_->merges());
  live_.open(logs);
  liveKeys_.open(details, merges_->merges());
  // A zero-delay shot runs only once the event loop takes over, marking when the window starts
  // responding.
  QTimer::singleShot(0, this, [this] { ZB_TRACE("results ui start"); });
}

void ResultsWindow::shownRows() {
  updateStatus();
  ZB_TRACE("results view" << table_->rows().size() << "pupils" << live_.book().rounds().size() << "rounds");
}

void ResultsWindow::placeSplit() {
  const int room = split_->width() - split_->handleWidth();
  // The table asks for its figures' width, capped so PupilPanelWidth remains, and setTableWidth
  // returns what it takes. With a room of 1275 the cap is 835.
  const int wanted = table_->setTableWidth(std::min(table_->wantedWidth(), room - PupilPanelWidth));
  // The table pane is only widened, never narrowed, here. With a wanted 760 and a current 700, the
  // sizes become {760, 515}; std::max keeps the panel's share from going negative.
  if (split_->sizes().value(0) < wanted) split_->setSizes({wanted, std::max(room - wanted, 0)});
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The split is redone after every resize, so the pupil panel keeps its room.
  placeSplit();
}

void ResultsWindow::showSelectedPupil() {
  const int pupil = table_->selectedPupil();
  // A negative index means no pupil is selected.
  if (pupil < 0) {
    pupil_->clear();
  } else {
    std::vector<RoundKeys> detail;
    // Without detail for this pupil, an empty list is passed and the Missed cells stay blank.
    if (std::optional<PupilKeys> keys = liveKeys_.pupil(table_->selectedKey())) detail = std::move(keys->rounds);
    pupil_->showPupil(live_.book(), pupil, table_->currentFilter(), detail);
  }
  showSelectedPupilKeys();
}

void ResultsWindow::setKeySource(KeySource source, PupilKeySource pupilSource) {
  keySources_.set(std::move(source), std::move(pupilSource));
  // The class keys panel gets the combined source; the selected pupil's keys are redrawn at once.
  classKeys_->setSource(keySources_.all());
  showSelectedPupilKeys();
}

std::vector<PupilKeys> ResultsWindow::shownPupilsKeys() const {
  return keySources_.shownPupils(table_->rows(), table_->filter().from, table_->filter().to);
}

void ResultsWindow::showSelectedPupilKeys() {
  // There are three outcomes: no source at all, no pupil selected (plain clear), or no figures for
  // this pupil within the table's period.
  if (!keySources_.any()) return pupilKeys_->clear(QStringLiteral("Nessun dettaglio dei tasti da mostrare"));
  if (table_->selectedKey().isEmpty()) return pupilKeys_->clear();
  const RoundFilter& filter = table_->filter();
  if (const std::optional<PupilKeys> pupil = keySources_.pupil(table_->selectedKey(), filter.from, filter.to))
    return pupilKeys_->showPupil(*pupil);
  pupilKeys_->clear(QStringLiteral("Nessun dettaglio dei tasti per questo alunno nel periodo"));
}

void ResultsWindow::updateStatus() {
  QStringList parts;
  parts << QStringLiteral("%1 alunni, %2 partite in tutto")
               .arg(live_.book().pupils().size())
               .arg(live_.book().rounds().size());
  const int longLines = live_.longLines();
  // One long line adds " (1 troppo lunga, saltata)"; three add " (3 troppo lunghe, saltate)"; none
  // adds nothing.
  parts << QStringLiteral("righe non lette: %1").arg(live_.unreadableLines()) +
               (longLines == 1   ? QStringLiteral(" (1 troppo lunga, saltata)")
                : longLines > 1 ? QStringLiteral(" (%1 troppo lunghe, saltate)").arg(longLines)
                                : QString());
  parts << live_.logProblems();
  QStringList shown;
  for (const QString& path : live_.logPaths()) shown << QDir::toNativeSeparators(path);
  parts << QStringLiteral("in diretta da %1").arg(shown.join(QStringLiteral(", ")));
  // The parts are joined by a middle dot set between double spaces.
  status_->setText(parts.join(QStringLiteral("  \u00b7  ")));
  ZB_TRACE("results status" << status_->text());
}

void ResultsWindow::chooseFiles(bool add) {
  const QStringList files = QFileDialog::getOpenFileNames(
      this, add ? QStringLiteral("Aggiungi file di risultati") : QStringLiteral("Apri file di risultati"),
      QString(), QStringLiteral("File di risultati (*.csv *.CSV);;Tutti i file (*)"));
  if (files.isEmpty()) return;
  // Adding reopens the files already followed together with the new ones; otherwise the chosen
  // files replace them.
  openLogs(add ? live_.logPaths() + files : files);
}

void ResultsWindow::chooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Apri cartella dei risultati"));
  // A cancelled folder dialog returns an empty string and changes nothing.
  if (!folder.isEmpty()) openLogs({folder});
}

}  // namespace zembrolle
