// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class at the keyboard: the keys of a chosen group of pupils over a
// chosen stretch of days, the keys the group finds hardest, and for each
// the pupils who are stuck on it.

#include <QSet>
#include <QWidget>

#include <vector>

#include "resultsview/ClassKeys.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace zembrolle {

class KeyHeatBox;

inline constexpr int ClassHardKeys = 8;
inline constexpr int StuckPupilsShown = 3;

class ClassKeysPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ClassKeysPanel(QWidget* parent = nullptr);

  // Where the figures come from; asked again by refresh().
  void setSource(KeySource source);
  // Reads the source again: new rounds, or other days.
  void refresh();
  // Only the rounds from `from` to `to`; null dates: every round.
  void setDays(const QDate& from, const QDate& to);
  // The pupils in the group, by PupilKeys::key.
  QSet<QString> chosen() const;
  void choose(const QSet<QString>& keys);

  KeyHeatBox* keyboard() const { return keyboard_; }
  QTableWidget* hardKeys() const { return hardKeys_; }
  QString title() const;

 private:
  void fillPupils();
  void showGroup();
  QStringList stuckOn(int keyboardKey) const;

  KeySource source_;
  std::vector<PupilKeys> pupils_;
  QLabel* title_;
  QListWidget* pupilList_;
  QGroupBox* days_;
  QDateEdit* from_;
  QDateEdit* to_;
  KeyHeatBox* keyboard_;
  QTableWidget* hardKeys_;
  QSet<QString> left_;  // pupils the teacher took out of the group
};

}  // namespace zembrolle
