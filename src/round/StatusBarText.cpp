// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/StatusBarText.h"

#include <cmath>

namespace zembrolle {

QString formatCounter(double value) {
  const auto rounded = static_cast<long long>(std::round(value));  // halves away from zero
  const QString digits = QString::number(std::llabs(rounded)).rightJustified(4, u'0');
  return QStringLiteral(" ") + (rounded < 0 ? QStringLiteral("-") : QString()) + digits +
         QStringLiteral(" ");
}

void countQuarterSecond(GameState& state) { state.TempoTrascorso += 0.25; }

StatusBarTexts statusBarTexts(const GameState& state, const QTime& now) {
  StatusBarTexts texts;
  // Formatted by hand: a format string goes through the locale's calendar
  // code four times a second.
  texts.time = QString::asprintf("%02d:%02d:%02d", now.hour(), now.minute(), now.second());
  texts.seconds = QStringLiteral("sec: ") + formatCounter(state.TempoTrascorso);
  texts.errors = QStringLiteral("err.:") + formatCounter(state.Errori);
  texts.points = QStringLiteral("punti :") + formatCounter(state.Punti);
  texts.item = QStringLiteral("num. : ") + QString::number(state.NumElemento);
  return texts;
}

}  // namespace zembrolle
