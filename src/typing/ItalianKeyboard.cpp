// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typing/ItalianKeyboard.h"

namespace zembrolle::keyboard {

namespace {

using F = Finger;

// A row of one-wide character keys starting at `x`.
void row(std::vector<Key>& keys, double x, double y, const char16_t* names[], const char16_t* levels[],
         const Finger fingers[], int count) {
  // Each key is one key width wide, so key i sits at x + i and the row ends at x + count.
  for (int i = 0; i < count; ++i) {
    const QString l = QString::fromUtf16(levels[i]);
    // The levels string is read by position: base, then Shift, then AltGr. A missing position, or
    // a space in the second or third, leaves that level null, so "jJ " gives its key no AltGr.
    keys.push_back({QString::fromUtf16(names[i]), x + i, y, 1.0, l.size() > 0 ? l[0] : QChar(),
                    l.size() > 1 && l[1] != u' ' ? l[1] : QChar(), l.size() > 2 && l[2] != u' ' ? l[2] : QChar(),
                    QString(), fingers[i]});
  }
}

// Adds a key that types nothing: all three levels are null and only its label is drawn, so
// chordFor never finds it by its base.
void word(std::vector<Key>& keys, const char* name, double x, double y, double w, const char* label, Finger f) {
  keys.push_back({QString::fromLatin1(name), x, y, w, {}, {}, {}, QString::fromUtf8(label), f});
}

// Every row adds up to Width, 15 key widths: 13 + 2; 1.5 + 12 + 1.5; 1.75 + 12, leaving 1.25 for
// Return's lower part; 1.25 + 11 + 2.75; and 3 × 1.25 + 6.25 + 4 × 1.25.
std::vector<Key> build() {
  std::vector<Key> keys;
  // Levels: base, Shift, AltGr (dead keys shown by the mark they put on).
  const char16_t* n0[] = {u"TLDE", u"AE01", u"AE02", u"AE03", u"AE04", u"AE05", u"AE06",
                          u"AE07", u"AE08", u"AE09", u"AE10", u"AE11", u"AE12"};
  const char16_t* l0[] = {u"\\|¬", u"1!¹", u"2\"²", u"3£³", u"4$¼", u"5%½", u"6&¬",
                          u"7/{", u"8([", u"9)]", u"0=}", u"'?`", u"ì^~"};
  const F f0[] = {F::LeftPinky, F::LeftPinky, F::LeftRing, F::LeftMiddle, F::LeftIndex, F::LeftIndex, F::RightIndex,
                  F::RightIndex, F::RightMiddle, F::RightRing, F::RightPinky, F::RightPinky, F::RightPinky};
  row(keys, 0, 0, n0, l0, f0, 13);
  word(keys, "BKSP", 13, 0, 2, "⟵", F::RightPinky);

  word(keys, "TAB", 0, 1, 1.5, "↹", F::LeftPinky);
  const char16_t* n1[] = {u"AD01", u"AD02", u"AD03", u"AD04", u"AD05", u"AD06",
                          u"AD07", u"AD08", u"AD09", u"AD10", u"AD11", u"AD12"};
  const char16_t* l1[] = {u"qQ@", u"wWſ", u"eE€", u"rR¶", u"tTŧ", u"yY←",
                          u"uU↓", u"iI→", u"oOø", u"pPþ", u"èé[", u"+*]"};
  const F f1[] = {F::LeftPinky, F::LeftRing, F::LeftMiddle, F::LeftIndex, F::LeftIndex, F::RightIndex,
                  F::RightIndex, F::RightMiddle, F::RightRing, F::RightPinky, F::RightPinky, F::RightPinky};
  row(keys, 1.5, 1, n1, l1, f1, 12);
  word(keys, "RTRN", 13.5, 1, 1.5, "Invio", F::RightPinky);  // drawn reaching down into the next row

  word(keys, "CAPS", 0, 2, 1.75, "⇩", F::LeftPinky);
  const char16_t* n2[] = {u"AC01", u"AC02", u"AC03", u"AC04", u"AC05", u"AC06",
                          u"AC07", u"AC08", u"AC09", u"AC10", u"AC11", u"BKSL"};
  const char16_t* l2[] = {u"aAæ", u"sSß", u"dDð", u"fFđ", u"gGŋ", u"hHħ",
                          u"jJ ", u"kKĸ", u"lLł", u"òç@", u"à°#", u"ù§`"};
  const F f2[] = {F::LeftPinky, F::LeftRing, F::LeftMiddle, F::LeftIndex, F::LeftIndex, F::RightIndex,
                  F::RightIndex, F::RightMiddle, F::RightRing, F::RightPinky, F::RightPinky, F::RightPinky};
  row(keys, 1.75, 2, n2, l2, f2, 12);

  word(keys, "LFSH", 0, 3, 1.25, "⇧", F::LeftPinky);
  const char16_t* n3[] = {u"LSGT", u"AB01", u"AB02", u"AB03", u"AB04", u"AB05",
                          u"AB06", u"AB07", u"AB08", u"AB09", u"AB10"};
  const char16_t* l3[] = {u"<>«", u"zZ«", u"xX»", u"cC¢", u"vV“", u"bB”",
                          u"nNñ", u"mMµ", u",;´", u".:·", u"-_¯"};
  const F f3[] = {F::LeftPinky, F::LeftPinky, F::LeftRing, F::LeftMiddle, F::LeftIndex, F::LeftIndex,
                  F::RightIndex, F::RightIndex, F::RightMiddle, F::RightRing, F::RightPinky};
  row(keys, 1.25, 3, n3, l3, f3, 11);
  word(keys, "RTSH", 12.25, 3, 2.75, "⇧", F::RightPinky);

  word(keys, "LCTL", 0, 4, 1.25, "Ctrl", F::LeftPinky);
  word(keys, "LWIN", 1.25, 4, 1.25, "", F::LeftPinky);
  word(keys, "LALT", 2.5, 4, 1.25, "Alt", F::Thumb);
  // The space bar is pushed directly rather than through word because it does type a character:
  // its base ' ' lets chordFor find it with no modifier.
  keys.push_back({QStringLiteral("SPCE"), 3.75, 4, 6.25, QChar(u' '), {}, {}, QString(), F::Thumb});
  word(keys, "RALT", 10, 4, 1.25, "Alt Gr", F::Thumb);
  word(keys, "RWIN", 11.25, 4, 1.25, "", F::RightPinky);
  word(keys, "MENU", 12.5, 4, 1.25, "", F::RightPinky);
  word(keys, "RCTL", 13.75, 4, 1.25, "Ctrl", F::RightPinky);
  return keys;
}

// Relies on the enum order: the four left fingers come before Thumb, so the thumb and every right
// finger count as not left.
bool leftHand(Finger f) { return f < Finger::Thumb; }

}  // namespace

// Built once, on the first call, as a function-local static, so the key indices held in a Chord
// stay valid for the whole run.
const std::vector<Key>& italianKeys() {
  static const std::vector<Key> keys = build();
  return keys;
}

// Linear scan by name. Each key built here has its own name, so at most one matches.
int keyIndex(const QString& name) {
  const std::vector<Key>& keys = italianKeys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].name == name) return static_cast<int>(i);
  return -1;
}

// Tries, in order: the base level, the base of the small letter, the Shift level, the Shift of the
// small letter, then AltGr. For example, 'A' misses the base search, then finds 'a' on AC01 and
// gives {AC01, -1}. AltGr is scanned from the last key back, so '@', on both AD01 and AC10,
// resolves to AC10.
std::optional<Chord> chordFor(QChar c) {
  const std::vector<Key>& keys = italianKeys();
  const auto find = [&](auto level) -> int {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (!keys[i].base.isNull() && level(keys[i])) return static_cast<int>(i);
    return -1;
  };
  if (int k = find([&](const Key& key) { return key.base == c; }); k >= 0) return Chord{k, -1};
  // A capital letter is typed as its small letter: the game takes either.
  // (È has no key of its own: it is è's key, not é's.)
  if (c.isLetter() && c.isUpper())
    if (int k = find([&](const Key& key) { return key.base == c.toLower(); }); k >= 0) return Chord{k, -1};
  // The Shift of the other hand: '!' is on AE01, typed by LeftPinky, so it pairs with RTSH. '?' is
  // on AE11, typed by RightPinky, so it pairs with LFSH.
  if (int k = find([&](const Key& key) { return key.shift == c; }); k >= 0)
    return Chord{k, keyIndex(leftHand(keys[static_cast<std::size_t>(k)].finger) ? QStringLiteral("RTSH")
                                                                               : QStringLiteral("LFSH"))};
  // É is on no level, but é is the Shift level of AD11, typed by RightPinky, so É becomes AD11
  // held with LFSH.
  if (c.isLetter() && c.isUpper())
    if (int k = find([&](const Key& key) { return key.shift == c.toLower(); }); k >= 0)
      return Chord{k, keyIndex(leftHand(keys[static_cast<std::size_t>(k)].finger) ? QStringLiteral("RTSH")
                                                                                 : QStringLiteral("LFSH"))};
  // Some symbols are on two keys' AltGr level; the Italian keys, to the
  // right of the letters, are the ones the pupil is taught (AltGr+ò for @).
  for (std::size_t i = keys.size(); i-- > 0;)
    if (keys[i].altGr == c) return Chord{static_cast<int>(i), keyIndex(QStringLiteral("RALT"))};
  // Reached when c is on no level of any key.
  return std::nullopt;
}

}  // namespace zembrolle::keyboard
