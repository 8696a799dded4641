// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A MIDI file of any bytes is parsed without fault into a song whose
// messages are in time order within its length, and the mixer hands a song
// to the synthesizer at a bounded rate whatever it holds.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "audio/player/MidiSong.h"
#include "audio/player/Mixer.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zembrolle;
  auto song = parseMidiSong(std::span(data, size));
  if (!song) return 0;

  std::int64_t previous = 0;
  for (const MidiMessage& m : song->messages) {
    check(m.micros >= previous && m.micros <= song->lengthMicros);
    check(m.status >= 0x80 && m.status <= 0xEF && m.data1 < 0x80 && m.data2 < 0x80);
    previous = m.micros;
  }

  // A few sound callbacks of the size the game asks for; no synthesizer,
  // so only the mixer's own work is measured, in messages.
  constexpr int CallbackFrames = 4096;
  constexpr std::size_t MostPerCallback =
      CallbackFrames / Mixer::BlockFrames * Mixer::MostMessagesPerBlock;
  Mixer mixer;
  const Mixer::TrackId track = mixer.addTrack({});
  if (!mixer.loadSong(track, std::move(*song))) return 0;
  mixer.play(track, 1);
  std::vector<float> buffer(2 * CallbackFrames);
  std::size_t played = 0;
  for (int callback = 0; callback < 3; ++callback) {
    mixer.render(buffer.data(), CallbackFrames);
    const std::size_t now = mixer.messagesPlayed(track);
    check(now - played <= MostPerCallback);
    played = now;
  }
  return 0;
}
