// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the game window's status bar, refreshed on every 250 ms tick.

#include <QString>
#include <QTime>

#include "shared/GameState.h"

namespace zembrolle {

// A space, the value rounded half away from zero with at least four digits,
// and a space: 7 gives " 0007 ", 12.5 gives " 0013 ".
QString formatCounter(double value);

struct StatusBarTexts {
  QString time;     // hh:mm:ss
  QString seconds;  // "sec: " + counter
  QString errors;   // "err.:" + counter
  QString points;   // "punti :" + counter
  QString item;     // "num. : " + item number
};

// A tick's count: a quarter of a second more in `TempoTrascorso`.
void countQuarterSecond(GameState& state);

// The panels' texts for the state and the time of day.
StatusBarTexts statusBarTexts(const GameState& state, const QTime& now);

}  // namespace zembrolle
