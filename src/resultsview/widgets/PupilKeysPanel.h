// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One pupil at the keyboard: which keys go wrong or take long, the five
// hardest in words, and how accuracy and speed change over the rounds.

#include <QWidget>

#include "resultsview/KeyFigures.h"
#include "resultsview/KeyTrends.h"

class QComboBox;
class QLabel;

namespace zembrolle {

class KeyHeatBox;
class TrendChart;

inline constexpr int PanelHardKeys = 5;

class PupilKeysPanel : public QWidget {
  Q_OBJECT

 public:
  explicit PupilKeysPanel(QWidget* parent = nullptr);

  void showPupil(const PupilKeys& pupil);
  // Nothing to show, and why.
  void clear(const QString& why = {});

  KeyHeatBox* keyboard() const { return keyboard_; }
  TrendChart* accuracyChart() const { return accuracy_; }
  TrendChart* speedChart() const { return speed_; }
  QString hardKeysText() const;
  QString title() const;

 private:
  void showTrends();

  QLabel* title_;
  KeyHeatBox* keyboard_;
  QLabel* hardKeys_;
  QComboBox* grouping_;
  TrendChart* accuracy_;
  TrendChart* speed_;
  std::vector<RoundKeys> rounds_;
};

}  // namespace zembrolle
