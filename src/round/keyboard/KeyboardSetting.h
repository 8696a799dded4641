// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the keyboard's mode is kept: the pupil's account's own settings,
// or else the school's default, one word in the school's file
// "tastiera.txt": spenta, errore or sempre.

#include <QString>

#include "round/keyboard/KeyboardHint.h"
#include "shared/Settings.h"

namespace zembrolle {

inline const QString SchoolKeyboardFile = schoolSettingsFile(u"tastiera.txt");

// The account's choice, else the school's file's word, else "dopo un errore".
KeyboardMode loadKeyboardMode(const QString& schoolFile = SchoolKeyboardFile);
void saveKeyboardMode(KeyboardMode mode);

}  // namespace zembrolle
