#include "round/StatusBarText.h"

#include <cmath>

namespace zembrolle {

QString formatCounter(double value) {
  const auto rounded = static_cast<long long>(std::round(value));  // halves away from zero
  const QString digits = QString::number(std::llabs(rounded)).rightJustified(4, u'0');
  return QStringLiteral(" ") + (rounded < 0 ? QStringLiteral("-") : QString()) + digits +
         QStringLiteral(" ");
}

StatusBarTexts statusBarTick(GameState& state, const QTime& now) {
  StatusBarTexts texts;
  texts.time = now.toString(QStringLiteral("HH:mm:ss"));
  state.TempoTrascorso += 0.25;
  texts.seconds = QStringLiteral("sec: ") + formatCounter(state.TempoTrascorso);
  texts.errors = QStringLiteral("err.:") + formatCounter(state.Errori);
  texts.points = QStringLiteral("punti :") + formatCounter(state.Punti);
  texts.item = QStringLiteral("num. : ") + QString::number(state.NumElemento);
  return texts;
}

}  // namespace zembrolle
