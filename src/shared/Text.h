// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small text helpers the screens and logs share.

#include <QString>

namespace zembrolle {

// Carriage return and line feed, the line break of the instructions screen.
inline QString ACapo() { return QStringLiteral("\r\n"); }

// Pads with blanks or cuts to exactly `width` characters.
inline QString fitText(const QString& text, int width) {
  return text.size() >= width ? text.left(width) : text.leftJustified(width, u' ');
}

// The 142-character line naming the pupil and the exercise, shown in the
// menu bars of both windows.
inline QString infoLine(const QString& pupil, const QString& exercise) {
  return QStringLiteral("  ") + fitText(QStringLiteral("Alunno : ") + pupil, 50) +
         fitText(QStringLiteral("Esercizio : ") + exercise, 90);
}

}  // namespace zembrolle
