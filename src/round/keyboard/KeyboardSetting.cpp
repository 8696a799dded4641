// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/keyboard/KeyboardSetting.h"

#include <QSettings>

namespace zembrolle {

KeyboardMode loadKeyboardMode(const QString& schoolFile) {
  const QString key = QString::fromLatin1(accountkey::KeyboardMode);
  if (const auto mine = keyboardModeFromWord(accountSettings(AccountProgram::Game).value(key).toString())) {
    return *mine;
  }
  // A word we do not know is no choice at all: the usual default stands.
  if (const auto school = keyboardModeFromWord(readSchoolLine(schoolFile).line.value_or(QString()))) return *school;
  return DefaultKeyboardMode;
}

void saveKeyboardMode(KeyboardMode mode) {
  accountSettings(AccountProgram::Game).setValue(QString::fromLatin1(accountkey::KeyboardMode), keyboardModeWord(mode));
}

}  // namespace zembrolle
