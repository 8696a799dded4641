// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sixteen-bar tune in C major at 128 beats a minute: a marimba melody
// doubled softly by a flute, a walking bass, off-beat electric-piano chords
// and light drums. The last bar sits on G so the loop falls back onto C.

#include <array>

#include "Compositions.h"
#include "audio/player/MidiFileWriter.h"

namespace zembrolle::media {

namespace {

constexpr int Quarter = 480;
constexpr int Eighth = Quarter / 2;
constexpr int Bar = 4 * Quarter;
constexpr int Bars = 16;

enum Channel { MelodyChannel = 0, FluteChannel = 1, BassChannel = 2, ChordChannel = 3, DrumChannel = 9 };

struct Chord {
  int root;   // pitch class, C = 0
  bool minor;
};

constexpr std::array<Chord, Bars> Harmony = {{
    {0, false}, {9, true}, {5, false}, {7, false},  // C  Am F  G
    {0, false}, {9, true}, {2, true},  {7, false},  // C  Am Dm G
    {5, false}, {7, false}, {4, true}, {9, true},   // F  G  Em Am
    {5, false}, {7, false}, {0, false}, {7, false}, // F  G  C  G
}};

struct Step {
  int key;      // 0 is a rest
  int eighths;
};

// Each bar adds up to eight eighths.
constexpr std::array<std::array<Step, 5>, Bars> Melody = {{
    {{{76, 2}, {76, 1}, {79, 1}, {76, 2}, {72, 2}}},
    {{{74, 2}, {72, 1}, {74, 1}, {76, 4}, {0, 0}}},
    {{{77, 2}, {77, 1}, {76, 1}, {74, 2}, {72, 2}}},
    {{{74, 2}, {71, 2}, {67, 4}, {0, 0}, {0, 0}}},
    {{{76, 2}, {76, 1}, {79, 1}, {84, 2}, {79, 2}}},
    {{{81, 2}, {79, 1}, {77, 1}, {76, 4}, {0, 0}}},
    {{{77, 2}, {76, 1}, {74, 1}, {72, 2}, {74, 2}}},
    {{{71, 2}, {74, 2}, {79, 4}, {0, 0}, {0, 0}}},
    {{{72, 1}, {74, 1}, {77, 2}, {77, 2}, {81, 2}}},
    {{{79, 2}, {77, 1}, {76, 1}, {74, 4}, {0, 0}}},
    {{{71, 1}, {72, 1}, {76, 2}, {76, 2}, {79, 2}}},
    {{{81, 2}, {79, 1}, {76, 1}, {72, 4}, {0, 0}}},
    {{{77, 2}, {81, 2}, {84, 2}, {81, 2}, {0, 0}}},
    {{{83, 2}, {81, 1}, {79, 1}, {74, 4}, {0, 0}}},
    {{{76, 2}, {79, 2}, {72, 2}, {76, 2}, {0, 0}}},
    {{{74, 2}, {71, 2}, {67, 2}, {0, 2}, {0, 0}}},
}};

void writeMelody(MidiFileWriter& midi) {
  for (int bar = 0; bar < Bars; ++bar) {
    std::uint32_t tick = static_cast<std::uint32_t>(bar * Bar);
    for (const Step& step : Melody[static_cast<std::size_t>(bar)]) {
      const auto length = static_cast<std::uint32_t>(step.eighths * Eighth);
      if (step.key != 0) {
        // Slightly detached, so repeated notes are heard as two.
        const std::uint32_t sounding = length - Eighth / 6;
        midi.note(tick, sounding, MelodyChannel, step.key, 100);
        midi.note(tick, sounding, FluteChannel, step.key, 52);
      }
      tick += length;
    }
  }
}

int bassRoot(int pitchClass) { return pitchClass <= 7 ? 36 + pitchClass : 24 + pitchClass; }

void writeBass(MidiFileWriter& midi) {
  for (int bar = 0; bar < Bars; ++bar) {
    const int root = bassRoot(Harmony[static_cast<std::size_t>(bar)].root);
    const std::array<int, 4> line = {root, root + 7, root + 12, root + 7};
    for (int beat = 0; beat < 4; ++beat) {
      midi.note(static_cast<std::uint32_t>(bar * Bar + beat * Quarter), Quarter - 40, BassChannel,
                line[static_cast<std::size_t>(beat)], beat == 0 ? 96 : 84);
    }
  }
}

void writeChords(MidiFileWriter& midi) {
  for (int bar = 0; bar < Bars; ++bar) {
    const Chord chord = Harmony[static_cast<std::size_t>(bar)];
    int root = 48 + chord.root;
    if (root < 55) root += 12;
    const std::array<int, 3> triad = {root, root + (chord.minor ? 3 : 4), root + 7};
    for (int beat = 1; beat < 4; beat += 2) {
      for (int key : triad) {
        midi.note(static_cast<std::uint32_t>(bar * Bar + beat * Quarter), Eighth, ChordChannel, key, 58);
      }
    }
  }
}

void writeDrums(MidiFileWriter& midi) {
  constexpr int Kick = 36, Snare = 38, ClosedHat = 42, Crash = 49;
  for (int bar = 0; bar < Bars; ++bar) {
    const auto start = static_cast<std::uint32_t>(bar * Bar);
    for (int eighth = 0; eighth < 8; ++eighth) {
      midi.note(start + static_cast<std::uint32_t>(eighth * Eighth), Eighth / 2, DrumChannel, ClosedHat,
                eighth % 2 == 0 ? 62 : 44);
    }
    midi.note(start, Eighth, DrumChannel, Kick, 100);
    midi.note(start + 2 * Quarter, Eighth, DrumChannel, Kick, 92);
    midi.note(start + Quarter, Eighth, DrumChannel, Snare, 84);
    midi.note(start + 3 * Quarter, Eighth, DrumChannel, Snare, 84);
    if (bar == Bars - 1) {
      // A short fill into the repeat.
      midi.note(start + 3 * Quarter + Eighth, Eighth / 2, DrumChannel, Snare, 70);
    }
    if (bar == 0 || bar == 8) midi.note(start, Quarter, DrumChannel, Crash, 70);
  }
}

}  // namespace

std::vector<std::uint8_t> composeMusicLoop() {
  MidiFileWriter midi(Quarter);
  midi.beginTrack();
  midi.tempo(0, 60'000'000 / 128);
  midi.endTrackAt(Bars * Bar);

  midi.beginTrack();
  midi.programChange(0, MelodyChannel, 12);  // marimba
  midi.programChange(0, FluteChannel, 73);   // flute
  midi.controlChange(0, FluteChannel, 10, 80);
  writeMelody(midi);
  midi.endTrackAt(Bars * Bar);

  midi.beginTrack();
  midi.programChange(0, BassChannel, 33);  // fingered bass
  writeBass(midi);
  midi.endTrackAt(Bars * Bar);

  midi.beginTrack();
  midi.programChange(0, ChordChannel, 4);  // electric piano
  midi.controlChange(0, ChordChannel, 10, 44);
  writeChords(midi);
  midi.endTrackAt(Bars * Bar);

  midi.beginTrack();
  writeDrums(midi);
  midi.endTrackAt(Bars * Bar);
  return midi.bytes();
}

}  // namespace zembrolle::media
