// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps the one level dialog of the program: loaded on first use, hidden and
// kept between uses, and loaded afresh after its window button closed it.

#include <QObject>
#include <QPointer>

#include "content/widgets/DialogLiv.h"

namespace zembrolle {

class LevelDialogHost : public QObject {
  Q_OBJECT
 public:
  explicit LevelDialogHost(GameState& state, QObject* parent = nullptr);
  ~LevelDialogHost() override;

  // Shows the dialog modally and returns once it has been hidden.
  void ScegliLivello();
  DialogLiv* dialog() const { return dialog_; }
  // Loads the dialog unless it is loaded; a new one sets its first level.
  DialogLiv& load();

 signals:
  void infoLineChanged(const QString& line);

 private:
  GameState& state_;
  QPointer<DialogLiv> dialog_;
};

}  // namespace zembrolle
