// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The end of a round: for a real end of round, stores the round in the
// results logs and shows the summary on the main window. (The round's
// outlet has silenced its sound effects already.)

#include "results/ResultsLog.h"
#include "results/SummaryScreen.h"
#include "results/WallClock.h"
#include "shared/GameState.h"

namespace zembrolle {

// `giusta` 0 does nothing. Any other value sets `Avanzamento` and
// `EsercizioLog` from the round's record, hands the record to `store` and
// writes the summary into `Label3` items 0 and 1 after emptying `Label1` and
// `Label2`, at once, without waiting for the files. When the logs are
// written, a line saying what became of the record (kept on this computer,
// lost, kept rounds delivered) is added to the summary, if it is still on
// screen.
void CHIUSURA(int giusta, GameState& state, SummaryScreen& screen, RoundStore& store,
              const WallClock& now, const RoundRecord& round);

}  // namespace zembrolle
