// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The on-screen keyboard lights the Italian keyboard's own key for every
// character, with the Shift of the other hand when the character needs it,
// and only when its mode says so.
#include "round_fixture.h"

#include "content/Pools.h"
#include "typing/ItalianKeyboard.h"
#include "round/keyboard/KeyboardHint.h"

using namespace zembrolle;
using namespace zembrolle::keyboard;
using namespace zembrolle::testing;

namespace {
QString nameOf(int index) { return index < 0 ? QString() : italianKeys()[static_cast<std::size_t>(index)].name; }
}  // namespace

TEST(ItalianKeyboardTest, EachCharacterLightsItsKeyAndTheShiftItNeeds) {
  const struct { char16_t c; const char* key; const char* modifier; } rows[] = {
      {u'q', "AD01", ""},    {u'Q', "AD01", ""},    {u'f', "AC04", ""},   {u'm', "AB07", ""},
      {u'7', "AE07", ""},    {u'0', "AE10", ""},
      {u'è', "AD11", ""},    {u'È', "AD11", ""},    {u'ò', "AC10", ""},   {u'à', "AC11", ""},
      {u'ù', "BKSL", ""},    {u'ì', "AE12", ""},
      {u'é', "AD11", "LFSH"}, {u'ç', "AC10", "LFSH"}, {u'°', "AC11", "LFSH"}, {u'£', "AE03", "RTSH"},
      {u'!', "AE01", "RTSH"}, {u'"', "AE02", "RTSH"}, {u'$', "AE04", "RTSH"}, {u'%', "AE05", "RTSH"},
      {u'&', "AE06", "LFSH"}, {u'/', "AE07", "LFSH"}, {u'(', "AE08", "LFSH"}, {u')', "AE09", "LFSH"},
      {u'=', "AE10", "LFSH"}, {u'?', "AE11", "LFSH"}, {u'^', "AE12", "LFSH"}, {u'*', "AD12", "LFSH"},
      {u'+', "AD12", ""},    {u';', "AB08", "LFSH"}, {u':', "AB09", "LFSH"}, {u',', "AB08", ""},
      {u'.', "AB09", ""},    {u'@', "AC10", "RALT"}, {u'#', "AC11", "RALT"}, {u'[', "AD11", "RALT"},
      {u' ', "SPCE", ""},
  };
  for (const auto& row : rows) {
    const std::optional<Chord> chord = chordFor(QChar(row.c));
    ASSERT_TRUE(chord) << QString(QChar(row.c)).toStdString();
    EXPECT_EQ(nameOf(chord->key), QString::fromLatin1(row.key)) << QString(QChar(row.c)).toStdString();
    EXPECT_EQ(nameOf(chord->modifier), QString::fromLatin1(row.modifier)) << QString(QChar(row.c)).toStdString();
  }
  EXPECT_FALSE(chordFor(QChar(u'中')));
}

TEST(ItalianKeyboardTest, EveryCharacterOfTheLevelPoolsNeedsNoAltGr) {
  for (QStringView pool : {pools::PoolCompleto, pools::PoolLettere}) {
    for (QChar c : pool) {
      for (QChar shown : {c, c.toLower()}) {
        const std::optional<Chord> chord = chordFor(shown);
        ASSERT_TRUE(chord) << QString(shown).toStdString();
        EXPECT_NE(nameOf(chord->modifier), "RALT") << QString(shown).toStdString();
      }
    }
  }
}

TEST(ItalianKeyboardTest, RowsAreFullAndKeysDoNotOverlap) {
  const std::vector<Key>& keys = italianKeys();
  for (int r = 0; r < Rows; ++r) {
    double end = 0;
    for (const Key& k : keys) {
      if (k.y != r) continue;
      EXPECT_DOUBLE_EQ(k.x, end) << k.name.toStdString();
      end = k.x + k.w;
    }
    // The return key of the second row reaches down into the home row.
    EXPECT_DOUBLE_EQ(end, r == 2 ? Width - 1.25 : Width) << r;
  }
}

TEST(KeyboardModeTest, WordsReadBackAndUnknownWordsGiveNothing) {
  for (KeyboardMode m : {KeyboardMode::Off, KeyboardMode::AfterError, KeyboardMode::Always})
    EXPECT_EQ(keyboardModeFromWord(keyboardModeWord(m)), m);
  EXPECT_EQ(keyboardModeFromWord(" Sempre\r\n"), KeyboardMode::Always);
  EXPECT_FALSE(keyboardModeFromWord("always"));
  EXPECT_FALSE(keyboardModeFromWord(""));
}

TEST_F(RoundTest, AfterAnErrorTheKeyLightsOnAWrongKeyOrHalfWayDown) {
  startWithItems({"BE"});
  EXPECT_EQ(keyToLight(KeyboardMode::Always, round, now), QChar(u'B'));
  EXPECT_FALSE(keyToLight(KeyboardMode::AfterError, round, now));
  EXPECT_FALSE(keyToLight(KeyboardMode::Off, round, now));
  press(u'x');
  EXPECT_EQ(keyToLight(KeyboardMode::AfterError, round, now), QChar(u'B'));
  press(u'b');  // the next character starts without a mistake
  EXPECT_FALSE(keyToLight(KeyboardMode::AfterError, round, now));
  // The fall is a square of time: half the way down at 1/sqrt(2) of the fall's time.
  while (!keyToLight(KeyboardMode::AfterError, round, now)) runUntil(now + Frame);
  EXPECT_NEAR(*round.fallFraction(now), 0.5, 0.02);
  EXPECT_EQ(keyToLight(KeyboardMode::AfterError, round, now), QChar(u'E'));
  press(u'e');
  EXPECT_FALSE(keyToLight(KeyboardMode::Always, round, now));  // nothing is expected any more
}
