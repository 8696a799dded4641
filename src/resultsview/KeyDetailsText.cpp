// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/KeyDetailsText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "resultsview/HardKeys.h"

namespace zembrolle {
namespace {

// At most this many keys typed instead are listed.
constexpr int MaxInstead = 3;

// The singular only for exactly one.
QString timesText(int n) { return n == 1 ? QStringLiteral("1 volta") : QStringLiteral("%1 volte").arg(n); }

}  // namespace

// lround rounds halves away from zero: 0.125 gives 12.5 and then "13%".
QString percentText(double rate) { return QStringLiteral("%1%").arg(std::lround(rate * 100)); }

QString secondsText(std::optional<double> millis) {
  if (!millis) return QStringLiteral("-");
  // The decimal point becomes a comma: 1234 ms gives "1.2", then "1,2 s".
  return QStringLiteral("%1 s").arg(QString::number(*millis / 1000.0, 'f', 1).replace(u'.', u','));
}

QStringList keyDetailsLines(const KeyOnKeyboard& key, const QString& shownAs) {
  QStringList names;
  for (const QChar c : key.characters) names << keyNameText(c);
  const KeyFigures& f = key.figures;
  QStringList lines;
  lines << QStringLiteral("Tasto %1").arg(names.isEmpty() ? shownAs : names.join(QStringLiteral(" ")));
  // A key never expected shows only its name and "Mai atteso".
  if (f.expected == 0) {
    lines << QStringLiteral("Mai atteso");
    return lines;
  }
  lines << QStringLiteral("Tasso di errore: %1").arg(percentText(f.errorRate()));
  lines << QStringLiteral("Attesi: %1").arg(f.expected);
  lines << QStringLiteral("Giusti: %1").arg(f.right);
  lines << QStringLiteral("Mancati: %1").arg(f.missed);
  lines << QStringLiteral("Errori: %1").arg(f.errors);
  const std::optional<int> mean = f.meanMillis();
  lines << QStringLiteral("Tempo medio: %1").arg(secondsText(mean ? std::optional<double>(*mean) : std::nullopt));
  // Most often first; equal counts in key order.
  // Keys as the keyboard shows them: "a" and "A" typed are one key.
  KeyTable byKey;
  // Counts typed as "a" and as "A" are merged under keyOf, with `errors` used as a plain counter:
  // 2 and 1 give A (3). byKey is in key order, and the stable sort by falling count keeps that
  // order on ties.
  for (auto it = f.typedInstead.cbegin(); it != f.typedInstead.cend(); ++it) byKey[keyOf(it.key())].errors += it.value();
  std::vector<std::pair<QChar, int>> instead;
  for (const auto& [typed, count] : byKey) instead.emplace_back(typed, count.errors);
  std::stable_sort(instead.begin(), instead.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  if (!instead.empty()) {
    QStringList typed;
    for (std::size_t i = 0; i < instead.size() && i < MaxInstead; ++i)
      typed << QStringLiteral("%1 (%2)").arg(keyNameText(instead[i].first), timesText(instead[i].second));
    lines << QStringLiteral("Premuto invece: %1").arg(typed.join(QStringLiteral(", ")));
  }
  // Each character's wrong keys plus misses out of its expectations, for keys that type more than
  // one character.
  if (key.characters.size() > 1) {
    QStringList each;
    for (std::size_t i = 0; i < key.characters.size(); ++i) {
      const KeyFigures& one = key.characterFigures[i];
      each << QStringLiteral("%1: %2 errori su %3")
                  .arg(keyNameText(key.characters[i]))
                  .arg(one.errors + one.missed)
                  .arg(one.expected);
    }
    lines << each.join(QStringLiteral("; "));
  }
  return lines;
}

}  // namespace zembrolle
