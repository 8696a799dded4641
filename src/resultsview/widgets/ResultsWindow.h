// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results view's main window: the class table, the selected pupil's
// charts and keys, the class's keys, live updates, and the menu entries
// for the files it writes. It only wires the pieces together: the table,
// the merges, the reports and the exports each live in their own file.

#include <QMainWindow>

#include "resultsview/KeySources.h"
#include "resultsview/LiveKeys.h"
#include "resultsview/LiveResults.h"

class QLabel;
class QProgressBar;
class QSplitter;
class QTabWidget;

namespace zembrolle {

class ClassKeysPanel;
class ClassTablePane;
class PupilKeysPanel;
class PupilMergesMenu;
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
  // from (see KeySources); without one they say there are none.
  void setKeySource(KeySource source, PupilKeySource pupilSource = {});
  // The pupils of the table, as the key source has them, over the period
  // shown: the family pages' pupils.
  std::vector<PupilKeys> shownPupilsKeys() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildMenus();
  void layOut();
  void fitToScreen();
  void followLogs();
  void followKeys();
  void shownRows();
  // Gives the table the width of its figures where the pupil's charts
  // keep room enough beside it.
  void placeSplit();
  void showSelectedPupil();
  void showSelectedPupilKeys();
  void updateStatus();
  void chooseFiles(bool add);
  void chooseFolder();
  void mergesChanged(const PupilMerges& merges);
  void keysChanged();

  LiveResults live_;
  LiveKeys liveKeys_;
  KeySources keySources_;
  PupilMergesMenu* merges_;
  QProgressBar* loading_;
  QTimer* keysLater_;  // new key figures shown at most a few times a second
  ClassTablePane* table_;
  PupilPanel* pupil_;
  QTabWidget* tabs_;
  PupilKeysPanel* pupilKeys_;
  ClassKeysPanel* classKeys_;
  QLabel* status_;
  QSplitter* split_;
};

}  // namespace zembrolle
