// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One round as the spreadsheet log recorded it: the game's record, read
// back, plus what the line adds to it.

#include <QDateTime>

#include "typing/RoundRecord.h"

namespace zembrolle {

struct LoggedRound : RoundRecord {
  // The wall-clock time written on the line, to the second, held without a
  // time zone.
  QDateTime quando;
  int livello = 0;  // the N of "Liv.N"; 0 when the exercise names none
};

}  // namespace zembrolle
