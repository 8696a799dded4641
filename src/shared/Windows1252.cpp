// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/Windows1252.h"

#include <QList>

#include <array>

namespace zembrolle {
namespace {

// Bytes 0x80 to 0x9F. The five bytes the set leaves undefined stand for the
// C1 controls of the same number, as Windows itself converts them.
constexpr std::array<char16_t, 32> HighControlsBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char Unknown = '?';

}  // namespace

std::optional<char> windows1252Byte(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(codePoint);
  }
  for (std::size_t i = 0; i < HighControlsBlock.size(); ++i) {
    if (HighControlsBlock[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

QByteArray toWindows1252(QStringView text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar unit : text) {
    bytes.append(windows1252Byte(unit.unicode()).value_or(Unknown));
  }
  return bytes;
}

QString toWindows1252Repertoire(QStringView text) {
  QString kept;
  kept.reserve(text.size());
  for (const uint codePoint : text.toUcs4()) {
    if (windows1252Byte(codePoint)) {
      kept.append(QChar(static_cast<char16_t>(codePoint)));
    } else {
      kept.append(QLatin1Char(Unknown));
    }
  }
  return kept;
}

QString fromWindows1252(QByteArrayView bytes) {
  // Latin-1 agrees with the set but for 0x80 to 0x9F; its bulk conversion
  // is much faster than a character at a time, and those bytes are rare.
  QString text = QString::fromLatin1(bytes);
  char16_t* units = nullptr;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto value = static_cast<unsigned char>(bytes[i]);
    if (value < 0x80 || value >= 0xA0) continue;
    if (!units) units = reinterpret_cast<char16_t*>(text.data());
    units[i] = HighControlsBlock[value - 0x80];
  }
  return text;
}

}  // namespace zembrolle
