// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's music and sounds, composed in code. Each function returns the
// bytes of the finished file; the same program always gives the same bytes.

#include <cstdint>
#include <vector>

namespace zembrolle::media {

// "trentatre.mid": a cheerful 30-second loop for the main window.
std::vector<std::uint8_t> composeMusicLoop();

// "discesa01.mid": ten seconds of falling arpeggios, as long as the slowest
// fall of an item.
std::vector<std::uint8_t> composeFallingTune();

// "Esplosione15.wav": a low thump and a burst of rumbling noise, 1.5 s.
std::vector<std::uint8_t> composeExplosion();

}  // namespace zembrolle::media
