#include "results/Chiusura.h"

#include <QtDebug>

#include <exception>

#include "results/SummaryText.h"

namespace zembrolle {
namespace {

// The summary must reach the pupil whatever went wrong with the files.
QString appendAndTellHow(ResultsLog& log, const RoundRecord& record, const WallClock& now) {
  try {
    return log.append(record, now).notice();
  } catch (const std::exception& error) {
    qWarning() << "Results not stored:" << error.what();
  } catch (...) {
    qWarning() << "Results not stored";
  }
  return LogOutcome{}.notice();
}

}  // namespace

void CHIUSURA(int giusta, GameState& state, PlayerCommands& players, SummaryScreen& screen,
              ResultsLog& log, const WallClock& now) {
  players.send(Player::MciDiscesa, PlayerCommand::Stop);
  players.send(Player::MciEsplosione, PlayerCommand::Stop);
  if (giusta == 0) return;

  state.Avanzamento = state.NumElemento;
  state.EsercizioLog = state.EsercizioCorrente;
  const RoundRecord record{state.NomeAlunno, state.EsercizioLog, state.Punti, state.Errori,
                           state.Avanzamento};
  const QString notice = appendAndTellHow(log, record, now);

  QString summary = summaryText(record);
  if (!notice.isEmpty()) summary += notice + u'\n';
  screen.setLabel1(QString());
  screen.setLabel2(QString());
  screen.setLabel3(0, summary);
  screen.setLabel3(1, summary);
}

}  // namespace zembrolle
