// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The "Tastiera" entries of the main window's "Modifica" menu: when the
// game window's keyboard lights the next key. The choice is the pupil's
// account's own and holds from the next round on.

#include <QObject>

#include <functional>

#include "round/keyboard/KeyboardHint.h"

class QMainWindow;

namespace zembrolle {

// Adds the entries, checks `current`, and calls `chosen` with each new choice.
void addKeyboardMenu(QMainWindow& window, KeyboardMode current, std::function<void(KeyboardMode)> chosen);

}  // namespace zembrolle
