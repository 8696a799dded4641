// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small text helpers the screens and logs share.

#include <QString>
#include <QStringView>

#include <algorithm>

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

// Whether `text` holds a control character (a NUL, a line end, a tab...):
// never part of a name or a folder someone meant.
inline bool hasControlCharacter(QStringView text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// `folder` ending in a separator: `separator` is added unless it ends in
// "/" or "\" already; an empty text stays empty.
inline QString withTrailingSeparator(QString folder, QChar separator = u'/') {
  if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\')) folder.append(separator);
  return folder;
}

}  // namespace zembrolle
