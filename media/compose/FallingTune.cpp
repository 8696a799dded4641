// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ten seconds at 96 beats a minute, as long as the slowest fall: the item at
// the lowest speed the game goes down to needs 9.7 s to reach the street.
// A vibraphone plays falling arpeggios, one chord every half bar, each
// starting a step below the last, so the whole line glides down two octaves
// (G6 to G4); a plucked bass walks down the C major scale under it and soft
// strings hold the chords. The figure never stops falling, and the tune
// ends on G, still waiting for the landing.

#include <algorithm>
#include <array>

#include "Compositions.h"
#include "audio/player/MidiFileWriter.h"

namespace zembrolle::media {

namespace {

constexpr int Quarter = 480;
constexpr int Eighth = Quarter / 2;
constexpr int HalfBar = 2 * Quarter;
constexpr int Chords = 8;
constexpr int Length = Chords * HalfBar;  // 16 beats: ten seconds
constexpr std::uint32_t MicrosPerQuarter = 625'000;

enum Channel { VibraphoneChannel = 0, BassChannel = 1, StringsChannel = 2 };

struct Chord {
  std::array<int, 4> arpeggio;  // top down, one eighth each
  int bass;
  std::array<int, 3> held;      // the strings' chord
};

// C  G7/B  Am  Em7/G  F  Cmaj7/E  Dm  G: the bass falls a step at a time,
// and so does the top note of every arpeggio.
constexpr std::array<Chord, Chords> Harmony = {{
    {{91, 88, 84, 79}, 48, {64, 67, 72}},
    {{89, 86, 83, 79}, 47, {62, 67, 71}},
    {{88, 84, 81, 76}, 45, {60, 64, 69}},
    {{86, 83, 79, 76}, 43, {59, 62, 67}},
    {{84, 81, 77, 72}, 41, {57, 60, 65}},
    {{83, 79, 76, 72}, 40, {55, 60, 64}},
    {{81, 77, 74, 69}, 38, {53, 57, 62}},
    {{79, 74, 71, 67}, 43, {50, 55, 59}},
}};

}  // namespace

std::vector<std::uint8_t> composeFallingTune() {
  MidiFileWriter midi(Quarter);
  midi.beginTrack();
  midi.tempo(0, MicrosPerQuarter);
  midi.endTrackAt(Length);

  midi.beginTrack();
  midi.programChange(0, VibraphoneChannel, 11);
  midi.controlChange(0, VibraphoneChannel, 7, 127);
  midi.programChange(0, BassChannel, 32);
  midi.controlChange(0, BassChannel, 7, 90);
  midi.programChange(0, StringsChannel, 49);
  midi.controlChange(0, StringsChannel, 7, 48);

  for (int c = 0; c < Chords; ++c) {
    const Chord& chord = Harmony[c];
    const auto start = static_cast<std::uint32_t>(c * HalfBar);
    for (int i = 0; i < 4; ++i) {
      // The first note of each group leads; the last one is the softest.
      // Each rings on into the next, as a vibraphone's bars do.
      const int velocity = (i == 0 ? 112 : 100 - 6 * i) - c;
      const auto tick = static_cast<std::uint32_t>(start + i * Eighth);
      const std::uint32_t duration = std::min<std::uint32_t>(Quarter, Length - 10 - tick);
      midi.note(tick, duration, VibraphoneChannel, chord.arpeggio[i], velocity);
    }
    midi.note(start, Quarter + Eighth, BassChannel, chord.bass, 104);
    for (int key : chord.held) midi.note(start, HalfBar - 20, StringsChannel, key, 64);
  }
  midi.endTrackAt(Length);
  return midi.bytes();
}

}  // namespace zembrolle::media
