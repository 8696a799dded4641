// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys a pupil, or a class, finds hardest, and how the teacher reads
// them: "Q: 7 errori su 12, di solito premi A".

#include <QChar>
#include <QString>

#include <vector>

#include "resultsview/KeyFigures.h"

namespace zembrolle {

struct HardKey {
  QChar key;
  KeyFigures figures;
};

// Up to `count` keys by error rate, highest first, among those expected at
// least `minExpected` times; a key with no error or miss is not hard. Ties
// go to the key met more often, then to key order.
// A key needs this many times expected before it can be called hard: one
// slip in two tries says little.
inline constexpr int HardKeyMinExpected = 5;

std::vector<HardKey> hardestKeys(const KeyTable& keys, int count, int minExpected);

// The key, its errors and misses over the times it was expected, and the key
// typed instead most often, if any.
QString hardKeySentence(const HardKey& hard);

// Where a key's name stands: alone on a label, at the head of a sentence,
// or after a verb.
enum class KeyNameUse { Label, SentenceStart, AfterVerb };
// A key as a label or a sentence names it: the character itself, the space
// bar in words ("spazio", "Spazio", "lo spazio"), a key with no character
// by the name on it ("Backspace", "Invio").
QString keyNameText(QChar key, KeyNameUse use = KeyNameUse::Label);

}  // namespace zembrolle
