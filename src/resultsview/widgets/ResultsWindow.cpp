#include "resultsview/widgets/ResultsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

#include "art/ArtRenderer.h"
#include "resultsview/LogInputs.h"
#include "resultsview/widgets/ClassTableModel.h"
#include "resultsview/widgets/PupilPanel.h"
#include "resultsview/widgets/ReportDocument.h"
#include "state/Trace.h"

namespace zembrolle {
namespace {

constexpr char IconPath[] = ":/resultsview/results-emblem.svg";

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
      model_(new ClassTableModel(this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView),
      pupil_(new PupilPanel),
      search_(new QLineEdit),
      period_(new QComboBox),
      level_(new QComboBox),
      status_(new QLabel) {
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
  table_->horizontalHeader()->setStretchLastSection(true);

  search_->setPlaceholderText(QStringLiteral("Cerca un alunno"));
  search_->setClearButtonEnabled(true);
  period_->addItem(QStringLiteral("Oggi"), int(Period::Today));
  period_->addItem(QStringLiteral("Questa settimana"), int(Period::ThisWeek));
  period_->addItem(QStringLiteral("Tutte le partite"), int(Period::All));
  period_->setCurrentIndex(2);
  level_->addItem(QStringLiteral("Tutti i livelli"), 0);
  for (int level = 1; level <= 18; ++level) level_->addItem(QStringLiteral("Liv.%1").arg(level), level);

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
  auto* split = new QSplitter;
  split->addWidget(left);
  split->addWidget(pupil_);
  split->setSizes({700, 580});
  setCentralWidget(split);
  table_->setFocus();
  statusBar()->addWidget(status_, 1);
  resize(1280, 760);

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
  connect(&live_, &LiveResults::roundsAdded, this, &ResultsWindow::roundsAdded);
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
  file->addSeparator();
  file->addAction(QStringLiteral("&Esci"), QKeySequence::Quit, this, &QWidget::close);
}

void ResultsWindow::openLogs(const QStringList& inputs) {
  live_.open(logPaths(inputs));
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
  perPupil_.clear();
  for (int pupil = 0; pupil < int(live_.book().pupils().size()); ++pupil) {
    perPupil_.push_back(pupilFigures(live_.book(), pupil, filter_));
  }
  if (!showRows()) showSelectedPupil();
  table_->resizeColumnsToContents();
}

void ResultsWindow::roundsAdded(const QList<int>& pupils) {
  // A new day, or a new week, changes every row.
  if (!(currentFilter() == filter_)) return refreshView();
  const int selected = selectedPupil();
  for (const int pupil : pupils) {
    if (pupil >= int(perPupil_.size())) perPupil_.resize(std::size_t(pupil) + 1);
    perPupil_[std::size_t(pupil)] = pupilFigures(live_.book(), pupil, filter_);
  }
  if (showRows()) return;
  if (selected >= 0 && !pupils.contains(selected)) return;  // its charts still hold
  showSelectedPupil();
}

bool ResultsWindow::showRows() {
  std::vector<PupilFigures> rows;
  for (const PupilFigures& figures : perPupil_) {
    if (figures.rounds > 0) rows.push_back(figures);
  }
  sortByName(live_.book(), rows);
  const QString keep = selectedKey_;
  refreshing_ = true;
  model_->setRows(std::move(rows));
  // The same pupil stays selected as rounds come in; the first one is
  // chosen when none was.
  int row = 0;
  if (!keep.isEmpty()) {
    const int pupil = live_.book().pupilIndex(keep);
    for (int r = 0; r < sorted_->rowCount(); ++r) {
      if (sorted_->index(r, 0).data(ClassTableModel::PupilRole).toInt() == pupil) row = r;
    }
  }
  if (sorted_->rowCount() > 0) {
    table_->selectionModel()->setCurrentIndex(
        sorted_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  refreshing_ = false;
  const int pupil = selectedPupil();
  const bool samePupil = !keep.isEmpty() && pupil >= 0 &&
                         live_.book().pupils()[std::size_t(pupil)].key == keep;
  selectedKey_ = pupil >= 0 ? live_.book().pupils()[std::size_t(pupil)].key : QString();
  if (!samePupil) showSelectedPupil();
  updateStatus();
  ZB_TRACE("results view" << model_->rows().size() << "pupils" << live_.book().rounds().size()
                          << "rounds");
  return !samePupil;
}

void ResultsWindow::showSelectedPupil() {
  const int pupil = selectedPupil();
  if (pupil < 0) {
    pupil_->clear();
  } else {
    pupil_->showPupil(live_.book(), pupil, currentFilter());
  }
}

void ResultsWindow::updateStatus() {
  QStringList parts;
  parts << QStringLiteral("%1 alunni, %2 partite in tutto")
               .arg(live_.book().pupils().size())
               .arg(live_.book().rounds().size());
  parts << QStringLiteral("righe non lette: %1").arg(live_.unreadableLines());
  const QStringList missing = live_.unreadableLogs();
  if (!missing.isEmpty()) {
    parts << QStringLiteral("non trovo: %1").arg(QDir::toNativeSeparators(missing.join(QStringLiteral(", "))));
  }
  QStringList shown;
  for (const QString& path : live_.logPaths()) shown << QDir::toNativeSeparators(path);
  parts << QStringLiteral("in diretta da %1").arg(shown.join(QStringLiteral(", ")));
  status_->setText(parts.join(QStringLiteral("  \u00b7  ")));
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
  const QByteArray bytes = summaryCsv(model_->rows());
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Non posso scrivere %1: %2")
                             .arg(QDir::toNativeSeparators(path), out.errorString()));
  }
}

void ResultsWindow::print(bool pdf) {
  ReportContents contents;
  contents.title = QStringLiteral("Risultati della classe: %1")
                       .arg(periodTitle(period(), QDate::currentDate()));
  QStringList notes;
  if (level_->currentData().toInt() > 0) notes << QStringLiteral("Livello: %1").arg(level_->currentText());
  if (!search_->text().isEmpty()) notes << QStringLiteral("Nomi con: %1").arg(search_->text());
  contents.subtitle = notes.join(QStringLiteral("; "));
  // The table's own order, as the teacher sorted it.
  for (int r = 0; r < sorted_->rowCount(); ++r) {
    contents.rows.push_back(model_->rows()[std::size_t(sorted_->mapToSource(sorted_->index(r, 0)).row())]);
  }
  contents.pupilName = pupil_->pupilName();
  if (!contents.pupilName.isEmpty()) contents.pupilCharts = pupil_->chartsImage();
  const auto document = reportDocument(contents);

  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(contents.title);
  if (pdf) {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salva come PDF"),
                                                      QStringLiteral("risultati.pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
  } else {
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  document->print(&printer);
}

}  // namespace zembrolle
