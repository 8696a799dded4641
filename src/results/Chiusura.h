#pragma once
// The end of a round: silences the game window's sound effects and, for a
// real end of round, stores the round in the results logs and shows the
// summary on the main window.

#include "results/ResultsLog.h"
#include "results/SummaryScreen.h"
#include "results/WallClock.h"
#include "state/GameState.h"
#include "state/Players.h"

namespace zembrolle {

// `giusta` 0 only stops the falling tune and the explosion. Any other value
// also sets `Avanzamento` and `EsercizioLog`, appends the round to `log` and
// writes the summary into `Label3` items 0 and 1 after emptying `Label1` and
// `Label2`. A log that failed never stops the summary; when a record missed
// the data folder, the summary ends with one line saying so.
void CHIUSURA(int giusta, GameState& state, PlayerCommands& players, SummaryScreen& screen,
              ResultsLog& log, const WallClock& now);

}  // namespace zembrolle
