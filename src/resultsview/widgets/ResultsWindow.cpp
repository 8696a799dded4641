// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/ResultsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QInputDialog>
#include <QMenu>
#include <QSaveFile>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "resultsview/LevelName.h"
#include "art/ArtRenderer.h"
#include "content/Levels.h"
#include "resultsview/LogInputs.h"
#include "resultsview/widgets/ClassKeysPanel.h"
#include "resultsview/widgets/ClassTableModel.h"
#include "resultsview/widgets/FamilyPage.h"
#include "resultsview/widgets/FillingColumn.h"
#include "resultsview/widgets/PupilKeysPanel.h"
#include "resultsview/widgets/PupilPanel.h"
#include "resultsview/widgets/ReportDocument.h"
#include "shared/Trace.h"

namespace zembrolle {
namespace {

constexpr char IconPath[] = ":/resultsview/results-emblem.svg";
constexpr int MinimumNameWidth = 150;
// A name longer than this is cut short rather than push every figure away.
constexpr int LongestNameWidth = 260;
// The window as a classroom's usual screen allows it, and the least width
// at which the pupil's charts still read well.
constexpr QSize WantedSize(1280, 760);
constexpr int PupilPanelWidth = 440;

QIcon resultsIcon() {
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(art::renderSvgFile(QString::fromLatin1(IconPath), {side, side})));
  }
  return icon;
}

}  // namespace

ResultsWindow::ResultsWindow(QWidget* parent)
    : QMainWindow(parent),
      loading_(new QProgressBar),
      keysLater_(new QTimer(this)),
      mergesPoll_(new QTimer(this)),
      model_(new ClassTableModel(this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView),
      pupil_(new PupilPanel),
      tabs_(new QTabWidget),
      pupilKeys_(new PupilKeysPanel),
      classKeys_(new ClassKeysPanel),
      search_(new QLineEdit),
      period_(new QComboBox),
      level_(new QComboBox),
      status_(new QLabel),
      split_(new QSplitter) {
  setWindowTitle(QStringLiteral("Zembrolle - Risultati della classe"));
  setWindowIcon(resultsIcon());
  buildMenus();

  sorted_->setSourceModel(model_);
  sorted_->setSortRole(ClassTableModel::SortRole);
  table_->setModel(sorted_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(ClassTableModel::Name, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setAlternatingRowColors(true);
  table_->verticalHeader()->hide();
  table_->setWordWrap(false);
  // The names take what the figures leave, never less than they need.
  nameColumn_ = new FillingColumn(table_, ClassTableModel::Name, [this] { return nameWidth_; });
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

  search_->setPlaceholderText(QStringLiteral("Cerca un alunno"));
  search_->setClearButtonEnabled(true);
  period_->addItem(QStringLiteral("Oggi"), int(Period::Today));
  period_->addItem(QStringLiteral("Questa settimana"), int(Period::ThisWeek));
  period_->addItem(QStringLiteral("Tutte le partite"), int(Period::All));
  period_->setCurrentIndex(2);
  level_->addItem(QStringLiteral("Tutti i livelli"), 0);
  for (int level = 1; level <= LevelCount; ++level) level_->addItem(levelShortName(level), level);

  auto* filters = new QHBoxLayout;
  filters->addWidget(new QLabel(QStringLiteral("Cerca:")));
  filters->addWidget(search_, 1);
  filters->addWidget(new QLabel(QStringLiteral("Periodo:")));
  filters->addWidget(period_);
  filters->addWidget(new QLabel(QStringLiteral("Livello:")));
  filters->addWidget(level_);
  auto* left = new QWidget;
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addLayout(filters);
  leftLayout->addWidget(table_);
  split_->addWidget(left);
  split_->addWidget(pupil_);
  split_->setChildrenCollapsible(false);
  split_->setSizes({700, 580});
  tabs_->addTab(split_, QStringLiteral("&Partite"));
  tabs_->addTab(pupilKeys_, QStringLiteral("Tasti dell'&alunno"));
  tabs_->addTab(classKeys_, QStringLiteral("Tasti della &classe"));
  setCentralWidget(tabs_);
  setKeySource([this](const QDate& from, const QDate& to) { return liveKeys_.pupils(from, to); },
               [this](const QString& key, const QDate& from, const QDate& to) {
                 return liveKeys_.pupil(key, from, to);
               });
  table_->setFocus();
  statusBar()->addWidget(status_, 1);
  // As large as a classroom's usual screen allows; on a smaller screen the
  // window manager fits it, frame and all, to what the screen has.
  const QRect room = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), WantedSize);
  // Room for the window manager's frame and title bar besides.
  const QSize frame(16, 48);
  if (room.width() < WantedSize.width() + frame.width() || room.height() < WantedSize.height() + frame.height()) {
    resize(room.size().boundedTo(WantedSize));
    setWindowState(Qt::WindowMaximized);
  } else {
    resize(WantedSize);
  }

  connect(search_, &QLineEdit::textChanged, this, &ResultsWindow::refreshView);
  connect(period_, &QComboBox::currentIndexChanged, this, &ResultsWindow::refreshView);
  connect(level_, &QComboBox::currentIndexChanged, this, &ResultsWindow::refreshView);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (refreshing_) return;
    const int pupil = selectedPupil();
    selectedKey_ = pupil >= 0 ? live_.book().pupils()[std::size_t(pupil)].key : QString();
    showSelectedPupil();
  });
  connect(&live_, &LiveResults::reset, this, &ResultsWindow::refreshView);
  connect(&live_, &LiveResults::reset, classKeys_, &ClassKeysPanel::refresh);
  connect(&live_, &LiveResults::roundsAdded, this, &ResultsWindow::roundsAdded);
  connect(&live_, &LiveResults::problemsChanged, this, &ResultsWindow::updateStatus);

  // The detailed logs load beside the window; the bar says how far.
  loading_->setMaximumWidth(220);
  loading_->setFormat(QStringLiteral("Tasti: %p%"));
  loading_->hide();
  statusBar()->addPermanentWidget(loading_);
  connect(&liveKeys_, &LiveKeys::progress, this, [this](qint64 read, qint64 total) {
    loading_->setRange(0, 1000);
    loading_->setValue(total > 0 ? int(std::min<qint64>(read * 1000 / total, 1000)) : 0);
    loading_->setVisible(liveKeys_.loading());
  });
  keysLater_->setSingleShot(true);
  keysLater_->setInterval(250);
  connect(keysLater_, &QTimer::timeout, this, &ResultsWindow::keysChanged);
  connect(&liveKeys_, &LiveKeys::changed, keysLater_, qOverload<>(&QTimer::start));
  // Another teacher's merge, saved on another computer, shows within a second.
  mergesPoll_->setInterval(1000);
  connect(mergesPoll_, &QTimer::timeout, this, [this] {
    if (merges_.refresh()) mergesChanged();
  });
  mergesPoll_->start();

  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int pupil = selectedPupil();
    if (pupil < 0) return;
    const QString key = live_.book().pupils()[std::size_t(pupil)].key;
    QMenu menu;
    menu.addAction(QStringLiteral("&Unisci a un altro alunno..."), this, &ResultsWindow::mergeSelectedPupil);
    for (const PupilMerges::Merge& merge : merges_.merges().merges()) {
      if (merges_.merges().pupilOf(pupilKey(merge.name)) != key) continue;
      menu.addAction(QStringLiteral("Separa \u00ab%1\u00bb").arg(merge.name), this,
                     [this, name = merge.name] { separateName(name); });
    }
    menu.exec(table_->viewport()->mapToGlobal(at));
  });
}

void ResultsWindow::keysChanged() {
  loading_->setVisible(liveKeys_.loading());
  classKeys_->refresh();
  showSelectedPupil();
  ZB_TRACE("results keys" << liveKeys_.pupilCount() << "pupils" << (liveKeys_.loading() ? "loading" : "ready"));
}

void ResultsWindow::mergeSelectedPupil() {
  const int pupil = selectedPupil();
  if (pupil < 0) return;
  const Pupil& chosen = live_.book().pupils()[std::size_t(pupil)];
  const QString name = chosen.name;
  QStringList others;
  for (const Pupil& other : live_.book().pupils())
    if (other.key != chosen.key) others << other.name;
  others.sort(Qt::CaseInsensitive);
  if (others.isEmpty()) return;
  bool picked = false;
  const QString into = QInputDialog::getItem(
      this, QStringLiteral("Unisci gli alunni"),
      QStringLiteral("Le partite di \u00ab%1\u00bb sono dell'alunno:").arg(name), others, 0, false, &picked);
  if (!picked) return;
  // The whole pupil moves, the names merged into it with it: the name
  // shown may be one of those.
  const QString own = live_.book().ownName(pupil);
  QString error;
  if (!merges_.merge(own, into, &error)) return showMergesProblem(error);
  ZB_TRACE("results merged" << own << "into" << into);
  mergesChanged();
}

void ResultsWindow::separateName(const QString& name) {
  QString error;
  if (!merges_.unmerge(name, &error)) return showMergesProblem(error);
  ZB_TRACE("results separated" << name);
  mergesChanged();
}

void ResultsWindow::showMergesProblem(const QString& error) {
  QMessageBox::warning(this, windowTitle(),
                       QStringLiteral("Non riesco a salvare gli alunni uniti in %1.\n%2")
                           .arg(QDir::toNativeSeparators(merges_.firstFile()), error));
}

void ResultsWindow::mergesChanged() {
  live_.setMerges(merges_.merges());
  liveKeys_.setMerges(merges_.merges());
}

void ResultsWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Apri file..."), QKeySequence::Open, this, [this] { chooseFiles(false); });
  file->addAction(QStringLiteral("Apri &cartella..."), this, &ResultsWindow::chooseFolder);
  file->addAction(QStringLiteral("A&ggiungi file..."), this, [this] { chooseFiles(true); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Esporta la tabella in CSV..."), this, &ResultsWindow::exportCsv);
  file->addAction(QStringLiteral("&Stampa..."), QKeySequence::Print, this, [this] { print(false); });
  file->addAction(QStringLiteral("Salva come &PDF..."), this, [this] { print(true); });
  file->addAction(QStringLiteral("Pagine per le &famiglie (PDF)..."), this, &ResultsWindow::exportFamilyPages);
  file->addSeparator();
  file->addAction(QStringLiteral("&Esci"), QKeySequence::Quit, this, &QWidget::close);
}

void ResultsWindow::openLogs(const QStringList& inputs) {
  const QStringList logs = logPaths(inputs);
  // The folder found again at the next start without one named.
  if (!logs.isEmpty() && QFileInfo(logs.front()).isFile()) rememberClassFolder(QFileInfo(logs.front()).absolutePath());
  // The teacher's merges and the detailed logs live beside the logs.
  merges_.open(logs);
  QStringList details;
  for (const QString& log : logs) {
    const QString detail = detailLogInFolder(QFileInfo(log).absolutePath());
    if (!details.contains(detail)) details << detail;
  }
  live_.setMerges(merges_.merges());
  live_.open(logs);
  liveKeys_.open(details, merges_.merges());
  QTimer::singleShot(0, this, [this] { ZB_TRACE("results ui start"); });
}

Period ResultsWindow::period() const { return Period(period_->currentData().toInt()); }

RoundFilter ResultsWindow::currentFilter() const {
  RoundFilter filter = periodFilter(period(), QDate::currentDate());
  filter.level = level_->currentData().toInt();
  filter.nameContains = search_->text().simplified();
  return filter;
}

int ResultsWindow::selectedPupil() const {
  const QModelIndex current = table_->selectionModel()->currentIndex();
  return current.isValid() ? current.data(ClassTableModel::PupilRole).toInt() : -1;
}

void ResultsWindow::refreshView() {
  filter_ = currentFilter();
  std::vector<PupilFigures> rows;
  for (int pupil = 0; pupil < int(live_.book().pupils().size()); ++pupil) {
    PupilFigures figures = pupilFigures(live_.book(), pupil, filter_);
    if (figures.rounds > 0) rows.push_back(std::move(figures));
  }
  const QString keep = selectedKey_;
  refreshing_ = true;
  model_->setRows(std::move(rows));
  // The same pupil stays selected when the filters change; the first one is
  // chosen when none was.
  QModelIndex current;
  const int kept = keep.isEmpty() ? -1 : live_.book().pupilIndex(keep);
  if (kept >= 0) {
    const QModelIndex source = model_->indexOfPupil(kept);
    if (source.isValid()) current = sorted_->mapFromSource(source);
  }
  if (!current.isValid() && sorted_->rowCount() > 0) current = sorted_->index(0, 0);
  if (current.isValid()) {
    table_->selectionModel()->setCurrentIndex(
        current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(current);
  }
  refreshing_ = false;
  const int pupil = selectedPupil();
  selectedKey_ = pupil >= 0 ? live_.book().pupils()[std::size_t(pupil)].key : QString();
  showSelectedPupil();
  fitColumns();
  shownRows();
}

void ResultsWindow::roundsAdded(const QList<int>& pupils) {
  classKeys_->refresh();
  // A new day, or a new week, changes every row.
  if (!(currentFilter() == filter_)) return refreshView();
  std::vector<PupilFigures> changed;
  changed.reserve(std::size_t(pupils.size()));
  for (const int pupil : pupils) changed.push_back(pupilFigures(live_.book(), pupil, filter_));
  const bool hadRows = sorted_->rowCount() > 0;
  // Only the touched rows change: the sorted view moves them to their
  // places and keeps the selection.
  model_->updateRows(changed);
  if (!hadRows && sorted_->rowCount() > 0) {
    table_->selectionModel()->setCurrentIndex(
        sorted_->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else if (pupils.contains(selectedPupil())) {
    showSelectedPupil();
  }
  shownRows();
}

void ResultsWindow::shownRows() {
  updateStatus();
  ZB_TRACE("results view" << model_->rows().size() << "pupils" << live_.book().rounds().size()
                          << "rounds");
}

void ResultsWindow::fitColumns() {
  // Measuring every cell as the view would lays out the text of each one;
  // the few longest texts of a column are enough to find its width.
  QHeaderView* header = table_->horizontalHeader();
  const QFontMetrics metrics(table_->font());
  const int padding = 2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 12;
  constexpr int Candidates = 8;
  for (int column = 0; column < ClassTableModel::ColumnCount; ++column) {
    std::vector<QString> texts;
    for (int row = 0; row < model_->rowCount(); ++row) {
      texts.push_back(model_->index(row, column).data().toString());
    }
    const auto longest = texts.begin() + std::min<std::ptrdiff_t>(Candidates, std::ssize(texts));
    std::partial_sort(texts.begin(), longest, texts.end(),
                      [](const QString& a, const QString& b) { return a.size() > b.size(); });
    int width = header->sectionSizeHint(column);
    for (auto it = texts.begin(); it != longest; ++it) {
      width = std::max(width, metrics.horizontalAdvance(*it) + padding);
    }
    if (column == ClassTableModel::Name) {
      nameWidth_ = std::min(width, LongestNameWidth);
    } else {
      header->resizeSection(column, width);
    }
  }
  // The name stretches over what the figures leave. The table is as wide
  // as all its figures where the screen leaves the pupil's charts room
  // enough; on a small screen it scrolls sideways instead.
  int figures = 0;
  for (int column = 1; column < ClassTableModel::ColumnCount; ++column) figures += header->sectionSize(column);
  tableWidth_ = figures + std::max(MinimumNameWidth, nameWidth_) +
                table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_) +
                2 * table_->frameWidth();
  placeSplit();
  nameColumn_->fit();
}

void ResultsWindow::placeSplit() {
  const int room = split_->width() - split_->handleWidth();
  const int wanted = std::max(std::min(tableWidth_, room - PupilPanelWidth), 2 * MinimumNameWidth);
  table_->setMinimumWidth(wanted);
  if (split_->sizes().value(0) < wanted) split_->setSizes({wanted, std::max(room - wanted, 0)});
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  placeSplit();
}

void ResultsWindow::showSelectedPupil() {
  const int pupil = selectedPupil();
  if (pupil < 0) {
    pupil_->clear();
  } else {
    std::vector<RoundKeys> detail;
    if (std::optional<PupilKeys> keys = liveKeys_.pupil(selectedKey_)) detail = std::move(keys->rounds);
    pupil_->showPupil(live_.book(), pupil, currentFilter(), detail);
  }
  showSelectedPupilKeys();
}

void ResultsWindow::setKeySource(KeySource source, PupilKeySource pupilSource) {
  keySource_ = std::move(source);
  pupilKeySource_ = pupilSource ? std::move(pupilSource)
                                : [all = keySource_](const QString& key, const QDate& from,
                                                     const QDate& to) -> std::optional<PupilKeys> {
    if (all)
      for (PupilKeys& pupil : all(from, to))
        if (pupil.key == key || pupilKey(pupil.name) == key) return std::move(pupil);
    return std::nullopt;
  };
  classKeys_->setSource(keySource_);
  showSelectedPupilKeys();
}

std::vector<PupilKeys> ResultsWindow::shownPupilsKeys() const {
  if (!keySource_) return {};
  QSet<QString> shown;
  for (const PupilFigures& row : model_->rows()) shown.insert(pupilKey(row.name));
  std::vector<PupilKeys> pupils;
  for (PupilKeys& pupil : keySource_(filter_.from, filter_.to))
    if (shown.contains(pupil.key) || shown.contains(pupilKey(pupil.name))) pupils.push_back(std::move(pupil));
  std::stable_sort(pupils.begin(), pupils.end(), [](const PupilKeys& a, const PupilKeys& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return pupils;
}

void ResultsWindow::showSelectedPupilKeys() {
  if (!keySource_) return pupilKeys_->clear(QStringLiteral("Nessun dettaglio dei tasti da mostrare"));
  if (selectedKey_.isEmpty()) return pupilKeys_->clear();
  if (const std::optional<PupilKeys> pupil = pupilKeySource_(selectedKey_, filter_.from, filter_.to))
    return pupilKeys_->showPupil(*pupil);
  pupilKeys_->clear(QStringLiteral("Nessun dettaglio dei tasti per questo alunno nel periodo"));
}

void ResultsWindow::exportFamilyPages() {
  const std::vector<PupilKeys> pupils = shownPupilsKeys();
  if (pupils.empty()) {
    QMessageBox::information(this, windowTitle(),
                             QStringLiteral("Nessun alunno della tabella ha il dettaglio dei tasti."));
    return;
  }
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Pagine per le famiglie"),
                                                    QStringLiteral("famiglie.pdf"), QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  QString error;
  if (!writeFamilyPdf(path, pupils, QDate::currentDate(), &error)) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Non posso scrivere %1: %2").arg(QDir::toNativeSeparators(path), error));
  }
}

void ResultsWindow::updateStatus() {
  QStringList parts;
  parts << QStringLiteral("%1 alunni, %2 partite in tutto")
               .arg(live_.book().pupils().size())
               .arg(live_.book().rounds().size());
  const int longLines = live_.longLines();
  parts << QStringLiteral("righe non lette: %1").arg(live_.unreadableLines()) +
               (longLines == 1   ? QStringLiteral(" (1 troppo lunga, saltata)")
                : longLines > 1 ? QStringLiteral(" (%1 troppo lunghe, saltate)").arg(longLines)
                                : QString());
  parts << live_.logProblems();
  QStringList shown;
  for (const QString& path : live_.logPaths()) shown << QDir::toNativeSeparators(path);
  parts << QStringLiteral("in diretta da %1").arg(shown.join(QStringLiteral(", ")));
  status_->setText(parts.join(QStringLiteral("  \u00b7  ")));
  ZB_TRACE("results status" << status_->text());
}

void ResultsWindow::chooseFiles(bool add) {
  const QStringList files = QFileDialog::getOpenFileNames(
      this, add ? QStringLiteral("Aggiungi file di risultati") : QStringLiteral("Apri file di risultati"),
      QString(), QStringLiteral("File di risultati (*.csv *.CSV);;Tutti i file (*)"));
  if (files.isEmpty()) return;
  openLogs(add ? live_.logPaths() + files : files);
}

void ResultsWindow::chooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Apri cartella dei risultati"));
  if (!folder.isEmpty()) openLogs({folder});
}

void ResultsWindow::exportCsv() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Esporta la tabella"),
                                                    QStringLiteral("riepilogo.csv"),
                                                    QStringLiteral("File CSV (*.csv)"));
  if (path.isEmpty()) return;
  QSaveFile out(path);
  std::vector<PupilFigures> rows = model_->rows();
  sortByName(live_.book(), rows);
  const QByteArray bytes = summaryCsv(rows);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Non posso scrivere %1: %2")
                             .arg(QDir::toNativeSeparators(path), out.errorString()));
  }
}

ReportContents ResultsWindow::reportContents() const {
  ReportContents contents;
  // The table's own order, as the teacher sorted it.
  for (int r = 0; r < sorted_->rowCount(); ++r) {
    contents.rows.push_back(model_->rows()[std::size_t(sorted_->mapToSource(sorted_->index(r, 0)).row())]);
  }
  QDate first;
  QDate last;
  for (const PupilFigures& row : contents.rows) {
    if (!first.isValid() || row.earliest.date() < first) first = row.earliest.date();
    if (!last.isValid() || row.latest.date() > last) last = row.latest.date();
  }
  contents.title = QStringLiteral("Risultati della classe: %1")
                       .arg(periodTitle(period(), QDate::currentDate(), first, last));
  QStringList notes;
  if (level_->currentData().toInt() > 0) notes << QStringLiteral("Livello: %1").arg(level_->currentText());
  if (!search_->text().isEmpty()) notes << QStringLiteral("Nomi con: %1").arg(search_->text());
  notes << QStringLiteral("%1 alunni; stampato il %2")
               .arg(contents.rows.size())
               .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
  contents.subtitle = notes.join(QStringLiteral(" \u00b7 "));
  contents.pupilName = pupil_->pupilName();
  if (!contents.pupilName.isEmpty()) {
    contents.pupilTitle = pupil_->title();
    contents.pupilCharts = pupil_->chartsImage();
  }
  return contents;
}

void ResultsWindow::printReport(QPrinter& printer) const {
  const ReportContents contents = reportContents();
  printer.setDocName(contents.title);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  reportDocument(contents, &printer)->print(&printer);
}

bool ResultsWindow::savePdf(const QString& path) const {
  // The printer only warns of a file it cannot open; ask first.
  QFile probe(path);
  if (!probe.open(QIODevice::WriteOnly)) return false;
  probe.close();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(path);
  printReport(printer);
  // Nor does it say whether the whole file was written; its size does.
  const QFileInfo written(path);
  return written.exists() && written.size() > 0;
}

void ResultsWindow::print(bool pdf) {
  if (pdf) {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salva come PDF"),
                                                      QStringLiteral("risultati.pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    QFile::remove(path);
    if (!savePdf(path)) {
      QMessageBox::warning(this, windowTitle(),
                           QStringLiteral("Non posso scrivere %1.").arg(QDir::toNativeSeparators(path)));
    }
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  printReport(printer);
}

}  // namespace zembrolle
