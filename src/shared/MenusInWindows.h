// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menus stay in the programs' own windows, where their layouts place
// them, never in a desktop's global menu. That menu is reached over the
// session's message bus, and building the first menu bar waits for the bus:
// a bus that accepts but never answers (a half-started session) would hold
// the first window off the screen for ever.

#include <QCoreApplication>

namespace zembrolle {

inline void keepMenusInWindows() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); }

}  // namespace zembrolle
