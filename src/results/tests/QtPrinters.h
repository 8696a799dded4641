// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Readable failure messages for Qt strings in GoogleTest.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <ostream>

// The text is converted to UTF-8 and quoted, so an empty string shows as "".
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDateTime& moment, std::ostream* out) {
  *out << moment.toString(Qt::ISODate).toStdString();
}

// Printable ASCII bytes show as they are and every other byte as \xHH in upper-case hex. CR LF
// appears as "\x0D\x0A", so line ends and Windows-1252 bytes stay visible.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << '"';
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      *out << c;
    } else {
      static const char digits[] = "0123456789ABCDEF";
      *out << "\\x" << digits[byte >> 4] << digits[byte & 15];
    }
  }
  *out << '"';
}
