// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The level-selection dialog: three groups of options name the level, the
// box above them shows its text, "OK" confirms it and "Annulla" leaves the
// round without a level.

#include <QDialog>

#include "shared/GameState.h"

class QAbstractButton;
class QRadioButton;
class QTextEdit;

namespace zembrolle {

class DialogLiv : public QDialog {
  Q_OBJECT
 public:
  DialogLiv(GameState& state, QWidget* parent = nullptr);

  // The level text shown in the box.
  QString text1() const;
  // True once the pupil closed the dialog by its window button.
  bool closedByWindowButton() const { return closedByWindow_; }

 signals:
  // The information line "OK" builds for both windows' menu bars.
  void infoLineChanged(const QString& line);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AggiornaLiv();
  void ok();
  void cancel();
  QRadioButton* option(QWidget* frame, const QString& name, const QString& caption, QRect place,
                       double pointSize);

  GameState& state_;
  QTextEdit* text1_;
  QRadioButton *optLE_, *optLN_, *optLS_, *optMaius_, *optMinus_, *opt1_, *opt2_, *opt3_;
  bool closedByWindow_ = false;
};

}  // namespace zembrolle
