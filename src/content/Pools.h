// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The character pools items are drawn from. A character that stands twice
// in a pool is drawn twice as often.

#include <QStringView>

namespace zembrolle::pools {

inline constexpr QStringView PoolLettere = u"QAEBRCTDUEIFOGPHAISLDMFNGOHPLQZRCSVTBUNVMZKYJXW";
inline constexpr QStringView PoolConsonanti = u"RBTPTCSDLFDGFLGMZNCPVRBSNTMVZ";
inline constexpr QStringView PoolVocali = u"AEIOU";
inline constexpr QStringView PoolConsonantiCifre = u"RBTPTCSDLFDGFLGMZNCPVRBSNTMVZ1235467890";
inline constexpr QStringView PoolVocaliCifre = u"AEIOU1627384950";
inline constexpr QStringView PoolConsonantiCifre2 = u"RBTPTCSDLFDGFLGMZNCPVRBSNTMVZ1627384950";
inline constexpr QStringView PoolSpeciali = u"!£$%&/()=?^èé*+òçà°ù;,:.";
inline constexpr QStringView PoolVocaliCifreSpeciali = u"AEIOU1627384950!£$%&/()=?^èé*+òçà°ù;,:.";
inline constexpr QStringView PoolCompleto =
    u"QAEBRCTDUEIFOGPHAISLDMFNGOHPLQZRCSVTBUNVMZKYJXW1627384950!£$%&/()=?^èé*+òçà°ù;,:.";

}  // namespace zembrolle::pools
