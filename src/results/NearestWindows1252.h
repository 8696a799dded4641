// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The nearest the logs' 8-bit character set comes to a letter it lacks, as
// the platform's own conversion gives it: glibc's transliteration, Windows'
// best-fit conversion. Plain C++, so the same code serves both.

#include <string>

namespace zembrolle {

// Windows-1252 bytes for `codePoint`, a character the set lacks: "L" for
// "Ł", "z" for "ż", "t" for "ț"; "?" where the platform knows none. The
// current locale does not matter.
std::string nearestWindows1252(char32_t codePoint);

}  // namespace zembrolle
