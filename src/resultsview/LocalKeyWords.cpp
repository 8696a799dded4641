// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LocalKeyWords.h"

#include <algorithm>

namespace zembrolle {

// A key is listed only when it was expected at least HardKeyMinExpected times and its error rate
// is above zero: 4 expected with 2 errors is left out.
std::vector<HardKey> localHardestKeys(const KeyTable& table, int count) {
  std::vector<HardKey> hard;
  for (const auto& [key, figures] : table)
    if (figures.expected >= HardKeyMinExpected && figures.errorRate() > 0) hard.push_back({key, figures});
  // Stable: equal keys stay in key order.
  std::stable_sort(hard.begin(), hard.end(), [](const HardKey& a, const HardKey& b) {
    // Equal rates are ordered by errors plus misses: at rate 0.5, 6 of 12 comes before 3 of 6.
    if (a.figures.errorRate() != b.figures.errorRate()) return a.figures.errorRate() > b.figures.errorRate();
    return a.figures.errors + a.figures.missed > b.figures.errors + b.figures.missed;
  });
  // A count of 0 or less leaves the list empty; a shorter list is kept as it is.
  if (int(hard.size()) > count) hard.resize(std::size_t(std::max(0, count)));
  return hard;
}

QString keyNameText(QChar key) {
  if (key == u' ') return QStringLiteral("spazio");
  return QString(key);
}

// Slips are errors plus misses; "errore" is used only for exactly one.
QString localHardKeySentence(QChar key, const KeyFigures& figures) {
  const int slips = figures.errors + figures.missed;
  QString sentence = QStringLiteral("%1: %2 %3 su %4")
                         .arg(keyNameText(key))
                         .arg(slips)
                         .arg(slips == 1 ? QStringLiteral("errore") : QStringLiteral("errori"))
                         .arg(figures.expected);
  // The clause is added only when mostTypedInstead gives a character, which goes through keyOf
  // before being named.
  if (const std::optional<QChar> instead = figures.mostTypedInstead())
    sentence += QStringLiteral(", di solito premi %1").arg(keyNameText(keyOf(*instead)));
  return sentence;
}

}  // namespace zembrolle
