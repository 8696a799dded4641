// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys a pupil should practise after a round, read from the round's
// record of its items: the characters whose keys were missed most.

#include <QChar>

#include <vector>

#include "typing/ItemRecord.h"

namespace zembrolle {

inline constexpr int MaxPracticeKeys = 3;

// Up to three characters, most missed first (ties: the first met in the
// round first). A character counts one for every wrong key typed while it
// was the next one, and two when its item landed with it still to type.
// Capitals and small letters are one key. None when the round was clean.
std::vector<QChar> practiceKeys(const RoundItems& record);

}  // namespace zembrolle
