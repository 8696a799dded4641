// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The date and time of day the results are stamped with. Production reads
// the computer's clock; tests hand in a clock they control.

#include <QDateTime>

#include <functional>

namespace zembrolle {

using WallClock = std::function<QDateTime()>;

inline QDateTime systemWallClock() { return QDateTime::currentDateTime(); }

}  // namespace zembrolle
