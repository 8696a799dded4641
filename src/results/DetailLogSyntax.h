// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The detailed log's vocabulary, shared by its writing (DetailLogFormat.cpp)
// and its reading (DetailLogReading.cpp).

#include <QStringView>

#include <array>

namespace zembrolle::detaillog {

// The header line's column names, in the order of a row's fields.
inline constexpr std::array<QStringView, 16> HeaderNames = {
    u"Turno",        u"PC",           u"Nome alunno",    u"Esercizio",
    u"Inizio turno", u"Fine turno",   u"Turno interrotto", u"N. oggetto",
    u"Inizio caduta", u"Oggetto",     u"Esito",          u"Carattere",
    u"Pos. carattere", u"Stato",      u"Tempo ms",       u"Tasti sbagliati"};

inline constexpr QStringView Yes = u"sì";
inline constexpr QStringView No = u"no";

// What became of a character, as the row says it.
inline constexpr QStringView Typed = u"battuto";
inline constexpr QStringView Untyped = u"non battuto";
inline constexpr QStringView NotReached = u"non raggiunto";

// Dates in the order a spreadsheet sorts them, whatever its language.
inline constexpr QStringView RoundTimeForm = u"yyyy-MM-dd HH:mm:ss";
inline constexpr QStringView FallTimeForm = u"yyyy-MM-dd HH:mm:ss.zzz";

}  // namespace zembrolle::detaillog
