// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/Chiusura.h"

#include "results/SummaryText.h"

namespace zembrolle {

void CHIUSURA(int giusta, GameState& state, SummaryScreen& screen, RoundStore& store,
              const WallClock& now, const RoundRecord& round) {
  // A zero `giusta` returns before the state, the labels or the store are touched.
  if (giusta == 0) return;

  state.Avanzamento = round.avanzamento;
  state.EsercizioLog = round.esercizio;
  const QString summary = summaryText(round);
  screen.setLabel1(QString());
  screen.setLabel2(QString());
  screen.setLabel3(0, summary);
  screen.setLabel3(1, summary);

  // `summary` is captured by value. Comparing it with item 0 tells whether the summary is still on
  // screen before the notice and a line break are added to both items.
  store.store(round, now, [&screen, summary](const LogOutcome& outcome) {
    const QString notice = outcome.notice();
    // Another screen may have taken the labels meanwhile; it stays.
    if (notice.isEmpty() || screen.label3(0) != summary) return;
    const QString withNotice = summary + notice + u'\n';
    screen.setLabel3(0, withNotice);
    screen.setLabel3(1, withNotice);
  });
}

}  // namespace zembrolle
