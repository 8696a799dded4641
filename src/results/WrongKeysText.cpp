// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/WrongKeysText.h"

#include <QList>

#include <array>
#include <optional>

#include "shared/Windows1252.h"

namespace zembrolle {
namespace {

constexpr QChar Open = u'«';
constexpr QChar Close = u'»';
constexpr QStringView CodePointPrefix = u"U+";

struct NamedKey {
  char16_t key;
  QStringView name;
};

// Enter comes as a carriage return, or a line feed from some keyboards.
constexpr std::array<NamedKey, 5> NamedKeys = {{{u'\b', u"Backspace"},
                                                {u'\r', u"Invio"},
                                                {u'\n', u"Invio"},
                                                {u'\t', u"Tab"},
                                                {u'\x7F', u"Canc"}}};

// Names are short: "«" further from its "»" than this opens nothing.
constexpr qsizetype LongestName = 10;

// Only a code point that is not "«", not a control character and has a Windows-1252 byte is
// written as itself. Excluding "«" keeps a typed one from ever opening a name, and "→", which has
// no byte, becomes "«U+2192»".
bool standsAsItself(char32_t codePoint) {
  return codePoint != Open.unicode() && QChar::category(codePoint) != QChar::Other_Control &&
         windows1252Byte(codePoint).has_value();
}

// The key a name between "«" and "»" stands for; none when it names none.
std::optional<QString> keyNamed(QStringView name) {
  // Names are tried first, in table order, so "Invio" always reads back as the carriage return,
  // even when a line feed wrote it.
  for (const NamedKey& named : NamedKeys) {
    if (name == named.name) return QString(QChar(named.key));
  }
  if (!name.startsWith(CodePointPrefix)) return std::nullopt;
  const QStringView digits = name.sliced(CodePointPrefix.size());
  // Four to six digits is the range wrongKeysText writes: padded to four, at most six for
  // 0x10FFFF. "«U+AB»" names no key.
  if (digits.size() < 4 || digits.size() > 6) return std::nullopt;
  bool ok = false;
  // toUInt accepts lower-case digits, so it is the comparison with the upper-cased text that turns
  // "«U+00ab»" away.
  const uint codePoint = digits.toUInt(&ok, 16);
  // Upper-case hexadecimal digits only, as written.
  if (!ok || digits != digits.toString().toUpper() || codePoint > 0x10FFFF) return std::nullopt;
  const char32_t point = codePoint;
  return QString::fromUcs4(&point, 1);
}

}  // namespace

QString specialKeyName(QChar key) {
  for (const NamedKey& named : NamedKeys) {
    if (key.unicode() == named.key) return named.name.toString();
  }
  return {};
}

QString wrongKeysText(const QString& keys) {
  QString text;
  for (const char32_t codePoint : keys.toUcs4()) {
    if (standsAsItself(codePoint)) {
      text += QString::fromUcs4(&codePoint, 1);
      continue;
    }
    // specialKeyName takes one QChar, so only points below 0x10000 are looked up; any point above
    // is written by its code point.
    const QString name = codePoint < 0x10000 ? specialKeyName(QChar(char16_t(codePoint))) : QString();
    text += Open;
    // 0xAB pads to "00ab" and is upper-cased to "00AB", giving "«U+00AB»".
    text += !name.isEmpty() ? name
                            : CodePointPrefix.toString() +
                                  QStringLiteral("%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    text += Close;
  }
  return text;
}

QString wrongKeysFromText(const QString& text) {
  QString keys;
  for (qsizetype at = 0; at < text.size();) {
    if (text[at] == Open) {
      const qsizetype close = text.indexOf(Close, at + 1);
      // close > at rules out indexOf's -1. The text between the marks may be at most LongestName
      // characters long; "U+00AB" has six.
      if (close > at && close - at - 1 <= LongestName) {
        if (const std::optional<QString> key = keyNamed(QStringView(text).sliced(at + 1, close - at - 1))) {
          keys += *key;
          at = close + 1;
          continue;
        }
      }
    }
    // A "«" that opens no known name is copied as one key, like every other character.
    keys += text[at];
    ++at;
  }
  return keys;
}

}  // namespace zembrolle
