// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Builds a standard MIDI file (format 1, timing in ticks per quarter note)
// from timed events, so that music can be composed in code: the game's own
// tunes and the small songs the tests play.

#include <cstdint>
#include <vector>

namespace zembrolle {

class MidiFileWriter {
 public:
  explicit MidiFileWriter(int ticksPerQuarter = 480);

  // Starts a new track; the events below go to the newest one.
  void beginTrack();

  void tempo(std::uint32_t tick, std::uint32_t microsPerQuarter);
  void message(std::uint32_t tick, std::uint8_t status, std::uint8_t data1, std::uint8_t data2 = 0);
  void programChange(std::uint32_t tick, int channel, int program);
  void controlChange(std::uint32_t tick, int channel, int controller, int value);
  void pitchBend(std::uint32_t tick, int channel, int value);  // 0..16383, 8192 is centre
  // A note-on at `tick` and its note-off `duration` ticks later.
  void note(std::uint32_t tick, std::uint32_t duration, int channel, int key, int velocity);
  // The track lasts at least until `tick`, even if its last event is earlier.
  void endTrackAt(std::uint32_t tick);

  int ticksPerQuarter() const { return ticksPerQuarter_; }
  std::vector<std::uint8_t> bytes() const;

 private:
  struct Event {
    std::uint32_t tick;
    int order;  // at equal ticks: tempo, note-offs, controllers and programs, note-ons
    std::vector<std::uint8_t> data;
  };
  struct Track {
    std::vector<Event> events;
    std::uint32_t endTick = 0;
  };

  void add(std::uint32_t tick, int order, std::vector<std::uint8_t> data);

  int ticksPerQuarter_;
  std::vector<Track> tracks_;
};

}  // namespace zembrolle
