// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A level named in a few characters, as every table, chart and page of the
// results view names it: "Liv.4", the way the game's exercises begin.

#include <QString>

namespace zembrolle {

// `none` for level 0 (a round whose exercise names no level): each place
// says what that means there ("Altro", "nessuno", nothing at all).
QString levelShortName(int level, const QString& none = QString());

}  // namespace zembrolle
