// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results view's main window: the class view with its search and
// filters, the selected pupil's charts, live updates, report and export.
// It only wires the pieces together; reading and figures live below it.

#include <QMainWindow>

#include "resultsview/ClassFigures.h"
#include "resultsview/ClassKeys.h"
#include "resultsview/LiveKeys.h"
#include "resultsview/LiveResults.h"
#include "resultsview/MergesFiles.h"
#include "resultsview/widgets/ReportDocument.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QSortFilterProxyModel;
class QSplitter;
class QTabWidget;
class QTableView;

namespace zembrolle {

class ClassKeysPanel;
class ClassTableModel;
class FillingColumn;
class PupilKeysPanel;
class PupilPanel;

class ResultsWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ResultsWindow(QWidget* parent = nullptr);

  // Folders or spreadsheet logs; none: the game's own data folder.
  void openLogs(const QStringList& inputs);

  const LiveResults& live() const { return live_; }
  const LiveKeys& liveKeys() const { return liveKeys_; }

  // Where the key panels and the family pages take the pupils' key figures
  // from; without one they say there are none. `pupilSource` gives the
  // selected pupil's alone; without it the pupil is picked out of
  // `source`'s by key, or by the key of the pupil's name.
  void setKeySource(KeySource source, PupilKeySource pupilSource = {});
  // The pupils of the table, as the key source has them, over the period
  // shown: the family pages' pupils.
  std::vector<PupilKeys> shownPupilsKeys() const;

  // The report of what the window shows: the class table as sorted, under
  // a title naming the period and its days, then the selected pupil's
  // charts.
  ReportContents reportContents() const;
  void printReport(QPrinter& printer) const;
  // The report as a PDF file; false when it could not be written.
  bool savePdf(const QString& path) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildMenus();
  Period period() const;
  RoundFilter currentFilter() const;
  // Fills the table again from every pupil's rounds.
  void refreshView();
  // Recounts only the pupils of the new rounds.
  void roundsAdded(const QList<int>& pupils);
  void shownRows();
  // Sizes the figures' columns to their contents.
  void fitColumns();
  // Gives the table the width of its figures where the pupil's charts
  // keep room enough beside it.
  void placeSplit();
  void showSelectedPupil();
  int selectedPupil() const;
  void updateStatus();
  void chooseFiles(bool add);
  void chooseFolder();
  void exportCsv();
  void print(bool pdf);
  void showSelectedPupilKeys();
  void exportFamilyPages();

  // Merges the selected pupil into another, or parts a name from it again,
  // saved beside the logs.
  void mergeSelectedPupil();
  void separateName(const QString& name);
  // After a change saved here or read from the files: the figures regrouped.
  void mergesChanged();
  void showMergesProblem(const QString& error);
  void keysChanged();

  LiveResults live_;
  LiveKeys liveKeys_;
  MergesFiles merges_;
  QProgressBar* loading_;
  QTimer* keysLater_;  // new key figures shown at most a few times a second
  QTimer* mergesPoll_;  // the merges files followed, as the logs are
  ClassTableModel* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  PupilPanel* pupil_;
  QTabWidget* tabs_;
  PupilKeysPanel* pupilKeys_;
  ClassKeysPanel* classKeys_;
  KeySource keySource_;
  PupilKeySource pupilKeySource_;
  QLineEdit* search_;
  QComboBox* period_;
  QComboBox* level_;
  QLabel* status_;
  QSplitter* split_;
  int tableWidth_ = 0;  // the table with every figure in sight
  int nameWidth_ = 0;   // the longest names' width, within reason
  FillingColumn* nameColumn_;
  QString selectedKey_;
  bool refreshing_ = false;  // the table is being refilled
  RoundFilter filter_;  // the filter the table was filled with
};

}  // namespace zembrolle
