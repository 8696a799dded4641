// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/keyboard/KeyboardHint.h"

#include "round/Round.h"

namespace zembrolle {

QString keyboardModeWord(KeyboardMode mode) {
  switch (mode) {
    case KeyboardMode::Off:
      return QStringLiteral("spenta");
    case KeyboardMode::AfterError:
      return QStringLiteral("errore");
    case KeyboardMode::Always:
      return QStringLiteral("sempre");
  }
  return {};
}

// Matched against each word, so " Errore " gives AfterError.
std::optional<KeyboardMode> keyboardModeFromWord(const QString& word) {
  const QString w = word.trimmed().toLower();
  for (KeyboardMode m : {KeyboardMode::Off, KeyboardMode::AfterError, KeyboardMode::Always})
    if (w == keyboardModeWord(m)) return m;
  return std::nullopt;
}

std::optional<QChar> keyToLight(KeyboardMode mode, const Round& round, double now) {
  if (mode == KeyboardMode::Off) return std::nullopt;
  const std::optional<QChar> next = round.nextCharacter();
  // With nothing expected, nothing is lit in any mode; Always lights whatever is expected.
  if (!next || mode == KeyboardMode::Always) return next;
  const RoundItems& record = round.itemRecord();
  const int position = round.variables().PosCarattere;
  // The last record entry is taken as the current item; a wrong key already recorded at
  // PosCarattere lights the key.
  if (!record.items.empty()) {
    const auto& chars = record.items.back().characters;
    if (position >= 1 && position <= static_cast<int>(chars.size()) &&
        !chars[static_cast<std::size_t>(position - 1)].wrongKeys.isEmpty())
      return next;
  }
  // A landed item has gone all the way down.
  if (round.fallFraction(now).value_or(1.0) >= 0.5) return next;
  // Reached for AfterError only when the current character has no wrong key yet and a falling item
  // is less than half way down, for example at a fraction of 0.4.
  return std::nullopt;
}

}  // namespace zembrolle
