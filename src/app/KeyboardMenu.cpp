// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KeyboardMenu.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace zembrolle {

void addKeyboardMenu(QMainWindow& window, KeyboardMode current, std::function<void(KeyboardMode)> chosen) {
  auto* edit = window.findChild<QMenu*>(QStringLiteral("MnuModifuca"));
  // When the window has no menu with this object name, nothing is added and `chosen` is never
  // called.
  if (!edit) return;
  QMenu* keys = edit->addMenu(QStringLiteral("Tastiera"));
  keys->setObjectName(QStringLiteral("mnuTastiera"));
  // Owned by the submenu; a QActionGroup is exclusive by default, so checking one entry unchecks
  // the other two.
  auto* group = new QActionGroup(keys);
  const struct { KeyboardMode mode; const char* text; } entries[] = {
      {KeyboardMode::Off, "spenta"},
      {KeyboardMode::AfterError, "dopo un errore"},
      {KeyboardMode::Always, "sempre"},
  };
  for (const auto& entry : entries) {
    QAction* action = keys->addAction(QString::fromUtf8(entry.text));
    action->setObjectName(QStringLiteral("mnuTastiera_") + keyboardModeWord(entry.mode));
    action->setCheckable(true);
    // Only the entry whose mode equals `current` starts checked.
    action->setChecked(entry.mode == current);
    group->addAction(action);
    // Each entry's mode is captured by value, and the connection ends when the submenu is
    // destroyed.
    QObject::connect(action, &QAction::triggered, keys, [chosen, mode = entry.mode] { chosen(mode); });
  }
}

}  // namespace zembrolle
