// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 8-bit character set of the results logs. It is built in rather than
// asked of the platform, so every machine of a lab writes the same bytes
// whatever text codecs its Qt was built with.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace zembrolle {

// The byte for one Unicode code point, or nothing when the set lacks it.
std::optional<char> windows1252Byte(char32_t codePoint);

// One byte per UTF-16 unit; a unit the set lacks (a lone surrogate
// included) becomes "?". Callers that care about code points clean the
// text first with `toWindows1252Repertoire`.
QByteArray toWindows1252(QStringView text);

// Every code point the set lacks becomes one "?", so a character outside
// the set (a surrogate pair included) takes one column, like any other.
QString toWindows1252Repertoire(QStringView text);

QString fromWindows1252(QByteArrayView bytes);

}  // namespace zembrolle
