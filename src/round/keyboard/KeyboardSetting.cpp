// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/keyboard/KeyboardSetting.h"

#include <QFile>
#include <QSettings>

namespace zembrolle {

namespace {
const QString Key = QStringLiteral("tastiera");
}

KeyboardMode loadKeyboardMode(const QString& schoolFile) {
  QSettings settings;
  if (const auto mine = keyboardModeFromWord(settings.value(Key).toString())) return *mine;
  QFile file(schoolFile);
  // A word we do not know is no choice at all: the usual default stands.
  if (file.open(QIODevice::ReadOnly))
    if (const auto school = keyboardModeFromWord(QString::fromUtf8(file.readLine(64)))) return *school;
  return DefaultKeyboardMode;
}

void saveKeyboardMode(KeyboardMode mode) { QSettings().setValue(Key, keyboardModeWord(mode)); }

}  // namespace zembrolle
