// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/PracticeKeys.h"

#include <algorithm>

namespace zembrolle {

// Each character scores its wrong keys, plus two when it was still untyped in an item whose
// outcome is Atterrato; for example, one wrong key on a character left untyped in such an item
// gives 3.
std::vector<QChar> practiceKeys(const RoundItems& record) {
  struct Tally {
    QChar shown;  // as first shown in an item
    int misses = 0;
  };
  std::vector<Tally> tallies;  // in the order first met
  for (const ItemRecord& item : record.items) {
    for (const CharRecord& c : item.characters) {
      int misses = static_cast<int>(c.wrongKeys.size());
      if (c.state == CharRecord::State::Untyped && item.outcome == ItemRecord::Outcome::Atterrato) misses += 2;
      // Linear search with a case-insensitive match, so 'a' and 'A' share one tally, which keeps
      // the form first met.
      auto found = std::find_if(tallies.begin(), tallies.end(),
                                [&](const Tally& t) { return t.shown.toUpper() == c.character.toUpper(); });
      if (found == tallies.end()) {
        tallies.push_back({c.character, 0});
        found = std::prev(tallies.end());
      }
      found->misses += misses;
    }
  }
  // Most misses first; a stable sort keeps tied characters in the order they were first met.
  std::stable_sort(tallies.begin(), tallies.end(), [](const Tally& a, const Tally& b) { return a.misses > b.misses; });
  std::vector<QChar> keys;
  for (const Tally& t : tallies) {
    // Counts are sorted in falling order, so the first zero means all the rest are zero.
    if (t.misses == 0 || static_cast<int>(keys.size()) == MaxPracticeKeys) break;
    keys.push_back(t.shown);
  }
  return keys;
}

}  // namespace zembrolle
