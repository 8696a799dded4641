// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/widgets/LevelDialogHost.h"

#include <QGuiApplication>
#include <QScreen>

namespace zembrolle {

LevelDialogHost::LevelDialogHost(GameState& state, QObject* parent)
    : QObject(parent), state_(state) {}

LevelDialogHost::~LevelDialogHost() { delete dialog_; }

DialogLiv& LevelDialogHost::load() {
  if (!dialog_) {
    dialog_ = new DialogLiv(state_);
    connect(dialog_, &DialogLiv::infoLineChanged, this, &LevelDialogHost::infoLineChanged);
  }
  return *dialog_;
}

void LevelDialogHost::ScegliLivello() {
  DialogLiv& dialog = load();
  // It has no owner window: it opens in the middle of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect place = dialog.frameGeometry();
    place.moveCenter(screen->availableGeometry().center());
    dialog.move(place.topLeft());
  }
  dialog.exec();
  if (dialog.closedByWindowButton()) {
    // Closing by the window button unloads it: next time it starts afresh.
    delete dialog_;
  }
}


}  // namespace zembrolle
