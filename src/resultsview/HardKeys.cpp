// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/HardKeys.h"

#include "results/WrongKeysText.h"

#include <algorithm>

namespace zembrolle {

// A `minExpected` below 1 is raised to 1, so no key with zero tries gets in, and the products
// below never rest on an empty count. A key counts as wrong for both its errors and its misses.
std::vector<HardKey> hardestKeys(const KeyTable& keys, int count, int minExpected) {
  std::vector<HardKey> hard;
  for (const auto& [key, figures] : keys) {
    if (figures.expected >= std::max(minExpected, 1) && figures.errors + figures.missed > 0) {
      hard.push_back({key, figures});
    }
  }
  std::stable_sort(hard.begin(), hard.end(), [](const HardKey& a, const HardKey& b) {
    // Compared as whole-number products: two equal rates stay equal.
    const qint64 left = qint64(a.figures.errors + a.figures.missed) * b.figures.expected;
    const qint64 right = qint64(b.figures.errors + b.figures.missed) * a.figures.expected;
    if (left != right) return left > right;
    return a.figures.expected > b.figures.expected;
  });
  // A negative count gives an empty list.
  if (static_cast<int>(hard.size()) > std::max(count, 0)) hard.resize(static_cast<std::size_t>(std::max(count, 0)));
  return hard;
}

// "errore" is used only when exactly one was wrong. The "di solito premi" part is added only when
// mostTypedInstead holds a key.
QString hardKeySentence(const HardKey& hard) {
  const int wrong = hard.figures.errors + hard.figures.missed;
  QString sentence = QStringLiteral("%1: %2 %3 su %4")
                         .arg(keyNameText(keyOf(hard.key), KeyNameUse::SentenceStart))
                         .arg(wrong)
                         .arg(wrong == 1 ? QStringLiteral("errore") : QStringLiteral("errori"))
                         .arg(hard.figures.expected);
  if (const auto instead = hard.figures.mostTypedInstead()) {
    sentence += QStringLiteral(", di solito premi ") + keyNameText(keyOf(*instead), KeyNameUse::AfterVerb);
  }
  return sentence;
}

// A special key's name comes first, and any other key except the space is shown as its own
// character. Only the space depends on `use`, and Label falls through to "spazio".
QString keyNameText(QChar key, KeyNameUse use) {
  // Backspace, Enter: the name on the key, wherever it stands.
  if (const QString name = specialKeyName(key); !name.isEmpty()) return name;
  if (key != u' ') return QString(key);
  switch (use) {
    case KeyNameUse::Label: break;
    case KeyNameUse::SentenceStart: return QStringLiteral("Spazio");
    case KeyNameUse::AfterVerb: return QStringLiteral("lo spazio");
  }
  return QStringLiteral("spazio");
}

}  // namespace zembrolle
