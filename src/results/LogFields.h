// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Field forms both results logs share.

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace zembrolle {

// A space before a zero or positive number, "-" before a negative one, no
// thousands separator: columns of numbers line up whatever the sign.
QString spaceSigned(int value);

// "MM-DD-YYYY HH:MM:SS", whatever the regional settings.
QString logTimestamp(const QDateTime& when);
// That form read back: the wall-clock time it names, held as UTC so no time
// zone moves it; invalid when the text is not that form.
QDateTime parseLogTimestamp(QStringView text);

// A pupil's name or an exercise as one log line can carry it: composed
// accents, a space for each control character (line breaks and tabs
// included), and a letter the files' character set lacks as its nearest
// letters there ("?" where there are none).
QString logSafeText(const QString& text);

}  // namespace zembrolle
