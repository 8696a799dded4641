// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When the on-screen keyboard lights the next key, and how the choice is
// written in the settings and in the school's default file: one word.

#include <QChar>
#include <QString>

#include <optional>

namespace zembrolle {

class Round;

enum class KeyboardMode {
  Off,         // no keyboard: the game window is as it always was
  AfterError,  // the key lights after a wrong key, or once the item is half way down
  Always,      // the next key is always lit
};

inline constexpr KeyboardMode DefaultKeyboardMode = KeyboardMode::AfterError;

// "spenta", "errore", "sempre".
QString keyboardModeWord(KeyboardMode mode);
// Case and surrounding blanks do not matter; anything else gives nothing.
std::optional<KeyboardMode> keyboardModeFromWord(const QString& word);

// The character whose key the keyboard lights at `now`, if any.
std::optional<QChar> keyToLight(KeyboardMode mode, const Round& round, double now);

}  // namespace zembrolle
