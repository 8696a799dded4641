// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's merges of pupils: a pupil's menu merges it into another or
// parts a name from it again, saved in the merges files beside the logs;
// another teacher's merges, saved on another computer, are followed.

#include <QObject>

#include "resultsview/MergesFiles.h"
#include "resultsview/ResultsBook.h"

class QTimer;
class QWidget;

namespace zembrolle {

class PupilMergesMenu : public QObject {
  Q_OBJECT

 public:
  // Dialogs and warnings open over `window`.
  explicit PupilMergesMenu(QWidget* window);

  // The merges files beside these logs.
  void open(const QStringList& logs);
  const PupilMerges& merges() const { return files_.merges(); }
  // The menu of pupil `pupil` of `book`, at `globalPosition`.
  void showMenu(const ResultsBook& book, int pupil, const QPoint& globalPosition);

 signals:
  // Saved here or read from the files: the figures are to be grouped again.
  void changed(const PupilMerges& merges);

 private:
  void merge(const ResultsBook& book, int pupil);
  void separate(const QString& name);
  void showProblem(const QString& error);

  QWidget* window_;
  MergesFiles files_;
  QTimer* poll_;
};

}  // namespace zembrolle
