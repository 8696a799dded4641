// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A standard MIDI file reduced to what playing it needs: its channel messages
// in playing order, each timed from the start, and the length of the song.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zembrolle {

struct MidiMessage {
  std::int64_t micros = 0;  // time from the start of the song
  std::uint8_t status = 0;  // 0x80..0xEF: kind in the high nibble, channel in the low one
  std::uint8_t data1 = 0;
  std::uint8_t data2 = 0;   // 0 for the kinds that carry one data byte
};

struct MidiSong {
  std::vector<MidiMessage> messages;  // by time; file order kept at equal times
  std::int64_t lengthMicros = 0;      // where the longest track ends
};

// Reads formats 0, 1 and 2 (the last as if its tracks were simultaneous),
// with tempo changes or SMPTE timing, running status, system-exclusive and
// meta events. Anything that is not a well-formed file gives nullopt.
std::optional<MidiSong> parseMidiSong(std::span<const std::uint8_t> bytes);

}  // namespace zembrolle
