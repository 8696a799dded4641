// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's keyboard with its controls: the choice between errors and
// times, and beside the keys the figures of the key pointed at.

#include <QWidget>

#include <functional>

#include "resultsview/KeyboardFigures.h"
#include "resultsview/widgets/KeyHeatMap.h"

class QLabel;
class QRadioButton;

namespace zembrolle {

class KeyHeatBox : public QWidget {
  Q_OBJECT

 public:
  explicit KeyHeatBox(QWidget* parent = nullptr);

  void setFigures(KeyboardFigures figures);
  void setView(HeatView view);
  KeyHeatMap* map() const { return map_; }
  // The figures beside the keys, as shown.
  QString detailsText() const;
  // Lines added under a key's figures (the class says who is stuck on it);
  // asked again whenever another key is shown.
  void setExtraDetails(std::function<QStringList(int key)> extra) { extra_ = std::move(extra); }

 private:
  void showDetails();

  KeyHeatMap* map_;
  QRadioButton* errors_;
  QRadioButton* times_;
  QLabel* details_;
  std::function<QStringList(int key)> extra_;
};

}  // namespace zembrolle
