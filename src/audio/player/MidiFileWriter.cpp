// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/MidiFileWriter.h"

#include <algorithm>

namespace zembrolle {

namespace {

// Clamps rather than masks: 200 gives 127 and -5 gives 0, so an out-of-range argument never spills
// into the status bit of a data byte.
std::uint8_t low7(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

// Only the low four bits of `channel` are kept, so channel 17 is written as channel 1.
std::uint8_t channelStatus(int kind, int channel) {
  return static_cast<std::uint8_t>(kind | (channel & 0x0F));
}

// Writes the `count` lowest bytes of `value`, most significant first; 480 with a count of 2 gives
// 0x01 0xE0, and higher bytes are dropped.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Seven-bit groups are collected lowest first, then written highest first with the top bit set on
// all but the last. For 200 the groups are 0x48 and 0x01, written as 0x81 0x48. A 32-bit value
// needs at most five groups. Zero still writes one byte, because of the do-while.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = static_cast<std::uint8_t>(value & 0x7Fu);
    value >>= 7;
  } while (value != 0);
  while (n > 1) out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80u));
  out.push_back(groups[0]);
}

}  // namespace

MidiFileWriter::MidiFileWriter(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}

void MidiFileWriter::beginTrack() { tracks_.emplace_back(); }

// An event added before any beginTrack opens the first track by itself.
void MidiFileWriter::add(std::uint32_t tick, int order, std::vector<std::uint8_t> data) {
  if (tracks_.empty()) beginTrack();
  tracks_.back().events.push_back(Event{tick, order, std::move(data)});
}

// Order 0 puts a tempo before every message at the same tick. Only the low 24 bits of
// `microsPerQuarter` fit in the three data bytes.
void MidiFileWriter::tempo(std::uint32_t tick, std::uint32_t microsPerQuarter) {
  add(tick, 0,
      {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(microsPerQuarter >> 16),
       static_cast<std::uint8_t>(microsPerQuarter >> 8), static_cast<std::uint8_t>(microsPerQuarter)});
}

void MidiFileWriter::message(std::uint32_t tick, std::uint8_t status, std::uint8_t data1,
                             std::uint8_t data2) {
  const int kind = status & 0xF0;
  const bool noteOff = kind == 0x80 || (kind == 0x90 && data2 == 0);
  // A note-on with velocity 0 counts as a note-off. At one tick, ending notes come first, then
  // controllers and programs, then new notes, so a key released and struck at the same tick sounds
  // again.
  const int order = noteOff ? 1 : (kind == 0x90 ? 3 : 2);
  // Program change and channel pressure carry a single data byte, so `data2` is not written for
  // them.
  if (kind == 0xC0 || kind == 0xD0) {
    add(tick, order, {status, data1});
  } else {
    add(tick, order, {status, data1, data2});
  }
}

void MidiFileWriter::programChange(std::uint32_t tick, int channel, int program) {
  message(tick, channelStatus(0xC0, channel), low7(program));
}

void MidiFileWriter::controlChange(std::uint32_t tick, int channel, int controller, int value) {
  message(tick, channelStatus(0xB0, channel), low7(controller), low7(value));
}

// The 14-bit value is split low seven bits first: 8192 gives data1 0 and data2 64.
void MidiFileWriter::pitchBend(std::uint32_t tick, int channel, int value) {
  const int v = std::clamp(value, 0, 16383);
  message(tick, channelStatus(0xE0, channel), low7(v & 0x7F), low7(v >> 7));
}

void MidiFileWriter::note(std::uint32_t tick, std::uint32_t duration, int channel, int key,
                          int velocity) {
  // The velocity is raised to at least 1 so that the note-on is not taken for a note-off.
  message(tick, channelStatus(0x90, channel), low7(key), low7(std::max(velocity, 1)));
  message(tick + duration, channelStatus(0x80, channel), low7(key), 0);
}

// Only ever raises the end: calls with 1920 and then 480 leave it at 1920.
void MidiFileWriter::endTrackAt(std::uint32_t tick) {
  if (tracks_.empty()) beginTrack();
  tracks_.back().endTick = std::max(tracks_.back().endTick, tick);
}

// With no tracks at all, one empty track is written and counted, so the header never declares zero
// tracks, which parseMidiSong refuses.
std::vector<std::uint8_t> MidiFileWriter::bytes() const {
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
  putBigEndian(out, 6, 4);
  putBigEndian(out, 1, 2);
  putBigEndian(out, static_cast<std::uint32_t>(std::max<std::size_t>(tracks_.size(), 1)), 2);
  putBigEndian(out, static_cast<std::uint32_t>(ticksPerQuarter_), 2);

  // Works on a copy, so bytes() stays const and the events keep the order in which they were
  // added.
  std::vector<Track> tracks = tracks_;
  if (tracks.empty()) tracks.emplace_back();
  for (Track& track : tracks) {
    // The sort is stable, so events with equal tick and order keep the order they were added in.
    std::stable_sort(track.events.begin(), track.events.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event& event : track.events) {
      // Deltas are taken from the previous event; after the sort they cannot be negative.
      putVarLen(body, event.tick - now);
      now = event.tick;
      body.insert(body.end(), event.data.begin(), event.data.end());
    }
    // The end-of-track marker waits until endTick if that is later than the last event. With the
    // last event at 960 and endTrackAt(1920), the delta is 960; otherwise it is 0.
    putVarLen(body, std::max(track.endTick, now) - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    putBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

}  // namespace zembrolle
