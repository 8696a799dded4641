// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/ClassKeys.h"

#include <algorithm>

#include "resultsview/HardKeys.h"

namespace zembrolle {

// Pupils whose key is not in `chosen` are skipped. `sum[key]` creates an empty entry before the
// first add, so a key appears only if some chosen pupil met it.
KeyTable groupKeys(const std::vector<PupilKeys>& pupils, const QSet<QString>& chosen) {
  KeyTable sum;
  for (const PupilKeys& pupil : pupils) {
    if (!chosen.contains(pupil.key)) continue;
    for (const auto& [key, figures] : pupil.keys) sum[key].add(figures);
  }
  return sum;
}

// Returns nothing when no chosen pupil met `key`. Otherwise the group's rate at that key is the
// bar: a pupil qualifies with at least HardKeyMinExpected tries, a rate above zero and a rate no
// lower than the group's.
std::vector<StuckPupil> stuckPupils(const std::vector<PupilKeys>& pupils, const QSet<QString>& chosen,
                                    QChar key, int count) {
  const auto group = groupKeys(pupils, chosen);
  const auto inGroup = group.find(key);
  if (inGroup == group.end()) return {};
  const double groupRate = inGroup->second.errorRate();
  std::vector<StuckPupil> stuck;
  for (const PupilKeys& pupil : pupils) {
    if (!chosen.contains(pupil.key)) continue;
    const auto found = pupil.keys.find(key);
    if (found == pupil.keys.end()) continue;
    const KeyFigures& figures = found->second;
    if (figures.expected >= HardKeyMinExpected && figures.errorRate() > 0 && figures.errorRate() >= groupRate)
      stuck.push_back({pupil.name, figures});
  }
  // Rows are ordered by rate, highest first, then by more tries. The sort is stable, so full ties
  // keep the pupils' order.
  std::stable_sort(stuck.begin(), stuck.end(), [](const StuckPupil& a, const StuckPupil& b) {
    if (a.figures.errorRate() != b.figures.errorRate()) return a.figures.errorRate() > b.figures.errorRate();
    return a.figures.expected > b.figures.expected;
  });
  // A negative count empties the list.
  if (int(stuck.size()) > count) stuck.resize(std::size_t(std::max(0, count)));
  return stuck;
}

}  // namespace zembrolle
