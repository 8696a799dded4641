// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in character set matches an independent Windows-1252 codec in
// both directions, and text outside it keeps one column per character.
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "QtPrinters.h"
#include "shared/Windows1252.h"

using namespace zembrolle;

// Every code point below 0x10000 is checked. Ours must give a byte exactly when the reference
// encodes the character as one byte without error, and that byte must be the same.
TEST(Windows1252, EncodesEveryCharacterAsTheSystemCodecDoes) {
  QStringEncoder reference("windows-1252");
  if (!reference.isValid()) GTEST_SKIP() << "this Qt has no Windows-1252 codec to compare with";
  for (char32_t u = 0; u < 0x10000; ++u) {
    if (u >= 0xD800 && u < 0xE000) continue;  // surrogates are not characters
    // Each character gets a fresh encoder, because an encoder keeps its error state once it has
    // failed. A shared encoder would report every later character as missing.
    QStringEncoder encoder("windows-1252");
    const QByteArray expected = encoder.encode(QString(QChar(static_cast<char16_t>(u))));
    const bool referenceHasIt = !encoder.hasError() && expected.size() == 1;
    const std::optional<char> ours = windows1252Byte(u);
    ASSERT_EQ(ours.has_value(), referenceHasIt) << "U+" << std::hex << static_cast<unsigned>(u);
    if (ours) {
      ASSERT_EQ(*ours, expected[0]) << "U+" << std::hex << static_cast<unsigned>(u);
    }
  }
}

TEST(Windows1252, DecodesEveryByteAsTheSystemCodecDoes) {
  QStringDecoder reference("windows-1252");
  if (!reference.isValid()) GTEST_SKIP() << "this Qt has no Windows-1252 codec to compare with";
  // All 256 bytes are decoded one at a time and compared with the reference, whatever it gives for
  // bytes the set leaves unassigned.
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    EXPECT_EQ(fromWindows1252(QByteArrayView(&byte, 1)), reference.decode(QByteArrayView(&byte, 1)))
        << "byte " << b;
  }
}

TEST(Windows1252, CharactersOutsideTheSetBecomeOneQuestionMarkEach) {
  const struct { const char* utf8; QByteArray bytes; } rows[] = {
      {"Nicolò Ça €", "Nicol\xF2 \xC7" "a \x80"},
      {"Wang 中文", "Wang ??"},
      {"a\xF0\x9F\x98\x80" "b", "a?b"},  // a character beyond 16 bits is one column
      {"", ""},
  };
  for (const auto& row : rows) {
    // Each character outside the set becomes one '?'. The emoji takes two UTF-16 units but becomes
    // a single '?'.
    const QString repertoire = toWindows1252Repertoire(QString::fromUtf8(row.utf8));
    EXPECT_EQ(toWindows1252(repertoire), row.bytes) << row.utf8;
    // size() counts UTF-16 units, so matching the byte count shows that one character takes one
    // column and no surrogate halves are left.
    EXPECT_EQ(repertoire.size(), row.bytes.size()) << row.utf8;
  }
}
