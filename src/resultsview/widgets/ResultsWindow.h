#pragma once
// The results view's main window: the class view with its search and
// filters, the selected pupil's charts, live updates, report and export.
// It only wires the pieces together; reading and figures live below it.

#include <QMainWindow>

#include "resultsview/ClassFigures.h"
#include "resultsview/LiveResults.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace zembrolle {

class ClassTableModel;
class PupilPanel;

class ResultsWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ResultsWindow(QWidget* parent = nullptr);

  // Folders or spreadsheet logs; none: the game's own data folder.
  void openLogs(const QStringList& inputs);

 private:
  void buildMenus();
  Period period() const;
  RoundFilter currentFilter() const;
  void refreshView();
  void roundsAdded(const QList<int>& pupils);
  // Fills the table; true when it showed another pupil's charts.
  bool showRows();
  void showSelectedPupil();
  int selectedPupil() const;
  void updateStatus();
  void chooseFiles(bool add);
  void chooseFolder();
  void exportCsv();
  void print(bool pdf);

  LiveResults live_;
  ClassTableModel* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  PupilPanel* pupil_;
  QLineEdit* search_;
  QComboBox* period_;
  QComboBox* level_;
  QLabel* status_;
  QString selectedKey_;
  bool refreshing_ = false;  // the table is being refilled
  // Every pupil's figures under `filter_`, so a new round recounts only its pupil.
  std::vector<PupilFigures> perPupil_;
  RoundFilter filter_;
};

}  // namespace zembrolle
