// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MIDI files are read into correctly timed channel messages, damaged files
// are refused, and the files our writer makes read back as written.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TestMedia.h"
#include "audio/player/MidiFileWriter.h"
#include "audio/player/MidiSong.h"

namespace zembrolle {
namespace {

using test::Bytes;

// Takes `a` by value and appends `b` to that copy, so nested sums like `header + chunk + chunk`
// build a new buffer without touching either argument.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Writes the first four characters of `tag`, then the body's size as a 32-bit big-endian number,
// then the body. For example, a six-byte body gets the length bytes 00 00 00 06.
Bytes chunk(const char* tag, const Bytes& body) {
  const auto n = static_cast<std::uint32_t>(body.size());
  Bytes out(tag, tag + 4);
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(n >> shift));
  return out + body;
}

// The header body is three 16-bit big-endian fields: format, track count and division. `u16` keeps
// only the low 16 bits, so the SMPTE case's 0xE728 becomes the bytes E7 28.
Bytes header(int format, int tracks, int division) {
  auto u16 = [](int v) { return Bytes{static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)}; };
  return chunk("MThd", u16(format) + u16(tracks) + u16(division));
}

// The track count in the header comes from the list itself, so it always matches the number of
// MTrk chunks that follow. Callers that need a mismatched or empty file build it from `header` and
// `chunk` directly.
Bytes file(int division, std::initializer_list<Bytes> tracks, int format = 1) {
  Bytes out = header(format, static_cast<int>(tracks.size()), division);
  for (const Bytes& t : tracks) out = out + chunk("MTrk", t);
  return out;
}

// A delta of zero followed by the meta event FF 2F with a zero-length body.
const Bytes EndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

// `micros` is the absolute time from the start of the song. The two-byte messages in the cases
// (C0, C1, D2) expect `data2` to be 0.
struct Expected {
  std::int64_t micros;
  std::uint8_t status, data1, data2;
};

struct ReadCase {
  std::string name;
  Bytes bytes;
  std::vector<Expected> messages;
  std::int64_t lengthMicros;
};

// Lets gtest print a failing case by its name instead of dumping its byte vector.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadsWellFormedFiles : public ::testing::TestWithParam<ReadCase> {};

// With 96 ticks a quarter and the default 500 000 us a quarter, 96 ticks last 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    MidiSong, ReadsWellFormedFiles,
    ::testing::Values(
        ReadCase{"running status and note-on with velocity zero",
                 file(96, {Bytes{0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00} + EndOfTrack}),
                 {{0, 0x90, 0x3C, 0x64}, {500000, 0x90, 0x3C, 0x00}},
                 500000},
        ReadCase{"tempo change in the middle: 96 ticks at 1 s, then 96 at 0.25 s",
                 file(96, {Bytes{0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00, 0x90, 0x3C, 0x64,
                                 0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x60, 0x80, 0x3C, 0x00} +
                           EndOfTrack}),
                 {{0, 0x90, 0x3C, 0x64}, {1250000, 0x80, 0x3C, 0x00}},
                 1250000},
        ReadCase{"tempo in the first track times the notes of the second",
                 file(96, {Bytes{0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90} + EndOfTrack,
                           Bytes{0x00, 0x91, 0x40, 0x50, 0x60, 0x81, 0x40, 0x00} + EndOfTrack}),
                 {{0, 0x91, 0x40, 0x50}, {250000, 0x81, 0x40, 0x00}},
                 250000},
        ReadCase{"tracks are merged by time",
                 file(96, {Bytes{0x30, 0xC0, 0x05} + EndOfTrack, Bytes{0x00, 0xC1, 0x06, 0x60, 0xC1, 0x07} + EndOfTrack}),
                 {{0, 0xC1, 0x06, 0}, {250000, 0xC0, 0x05, 0}, {500000, 0xC1, 0x07, 0}},
                 500000},
        ReadCase{"SMPTE timing (25 frames of 40 ticks a second) ignores tempo",
                 file(0xE728, {Bytes{0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x83, 0x74, 0x90, 0x3C, 0x64} +
                               EndOfTrack}),
                 {{500000, 0x90, 0x3C, 0x64}},
                 500000},
        ReadCase{"system-exclusive and text events are skipped",
                 file(96, {Bytes{0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xFF, 0x03, 0x02, 'h', 'i',
                                 0x00, 0xD2, 0x40} + EndOfTrack}),
                 {{0, 0xD2, 0x40, 0}},
                 0},
        ReadCase{"the end-of-track marker can come after the last note",
                 file(96, {Bytes{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x81, 0x40, 0xFF, 0x2F, 0x00}}),
                 {{0, 0x90, 0x3C, 0x64}, {500000, 0x80, 0x3C, 0x00}},
                 1500000},
        ReadCase{"without an end-of-track marker the last event ends the track",
                 file(96, {Bytes{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00}}),
                 {{0, 0x90, 0x3C, 0x64}, {500000, 0x80, 0x3C, 0x00}},
                 500000},
        ReadCase{"events after the end-of-track marker are not played",
                 file(96, {EndOfTrack + Bytes{0x00, 0x90, 0x3C, 0x64}}),
                 {},
                 0},
        ReadCase{"unknown chunks between tracks are skipped",
                 header(0, 1, 96) + chunk("XFIH", {1, 2, 3}) +
                     chunk("MTrk", Bytes{0x60, 0xB0, 0x07, 0x64} + EndOfTrack),
                 {{500000, 0xB0, 0x07, 0x64}},
                 500000}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// One run per case. The whole song's messages must match in count, order, time and bytes, and its
// length must match too.
TEST_P(ReadsWellFormedFiles, GivesTheMessagesAtTheirTimes) {
  const ReadCase& c = GetParam();
  auto song = parseMidiSong(c.bytes);
  ASSERT_TRUE(song.has_value());
  // Asserted rather than expected, so the loop below never indexes past the end of
  // `song->messages`.
  ASSERT_EQ(song->messages.size(), c.messages.size());
  for (std::size_t i = 0; i < c.messages.size(); ++i) {
    SCOPED_TRACE("message " + std::to_string(i));
    EXPECT_EQ(song->messages[i].micros, c.messages[i].micros);
    EXPECT_EQ(song->messages[i].status, c.messages[i].status);
    EXPECT_EQ(song->messages[i].data1, c.messages[i].data1);
    EXPECT_EQ(song->messages[i].data2, c.messages[i].data2);
  }
  // Length is checked separately because it can outlast the last message. In the end-of-track
  // case, the delta 0x81 0x40 is 1*128+64 = 192 ticks, which is 1 s at 96 ticks a quarter. Added
  // after the note-off at 0.5 s, that gives 1 500 000.
  EXPECT_EQ(song->lengthMicros, c.lengthMicros);
}

// Anything damaged is refused instead of being half played.
TEST(MidiSong, RefusesDamagedFiles) {
  // A valid note-on at delta zero, reused so that each case below is damaged in one way only.
  const Bytes note = {0x00, 0x90, 0x3C, 0x64};
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", {}},
      {"header tag only", {'M', 'T', 'h', 'd'}},
      {"not a MIDI file", chunk("RIFF", {0, 0, 0, 0, 0, 0}) + chunk("MTrk", note + EndOfTrack)},
      {"header shorter than six bytes", chunk("MThd", {0, 1, 0, 1}) + chunk("MTrk", note + EndOfTrack)},
      {"no track at all", header(1, 0, 96)},
      {"unknown format", header(3, 1, 96) + chunk("MTrk", note + EndOfTrack)},
      {"zero ticks a quarter", file(0, {note + EndOfTrack})},
      {"track longer than the file", [&] {
         // Drops the last three bytes of a valid file, leaving the MTrk length field claiming more
         // bytes than remain.
         Bytes b = file(96, {note + EndOfTrack});
         b.resize(b.size() - 3);
         return b;
       }()},
      {"data byte with its top bit set", file(96, {Bytes{0x00, 0x90, 0x3C, 0x80} + EndOfTrack})},
      {"data before any status", file(96, {Bytes{0x00, 0x3C, 0x64} + EndOfTrack})},
      {"running status after system exclusive",
       file(96, {Bytes{0x00, 0x90, 0x3C, 0x64, 0x00, 0xF0, 0x01, 0xF7, 0x00, 0x3C, 0x00} + EndOfTrack})},
      {"delta time of five bytes", file(96, {Bytes{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x64} + EndOfTrack})},
      {"message cut short", file(96, {Bytes{0x00, 0x90, 0x3C}})},
      {"system common message inside a track", file(96, {Bytes{0x00, 0xF2, 0x00, 0x00} + EndOfTrack})},
      {"tempo of zero", file(96, {Bytes{0x00, 0xFF, 0x51, 0x03, 0, 0, 0} + EndOfTrack})},
      {"song of many days", file(96, {Bytes{0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90,
                                            0x3C, 0x64} + EndOfTrack})},
  };
  // Each refusal carries its case name, so a failure shows which damage was accepted.
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(parseMidiSong(bytes).has_value()) << name;
  }
  // Twenty fixed seeds of 1000 random bytes each, so any failure reproduces. Every one is expected
  // to be refused.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    EXPECT_FALSE(parseMidiSong(test::randomBytes(1000, seed)).has_value()) << "random bytes, seed " << seed;
  }
}

// What the writer puts at a tick is read back at that tick's time, and a
// note repeated at the moment the previous one ends is not cut off by it.
TEST(MidiFileWriter, NotesReadBackAtTheirTimesAndInPlayableOrder) {
  // The tempo is in microseconds a quarter. The second note starts at `firstTick + duration`, the
  // tick where the first one ends.
  struct Case {
    int ticksPerQuarter;
    std::uint32_t microsPerQuarter;
    std::uint32_t firstTick, duration;
  };
  // Take the second case: at 96 ticks and 250 000 us a quarter, tick 48 is 125 000 us, tick 144 is
  // 375 000 us and tick 240 is 625 000 us.
  for (const Case& c : {Case{480, 500000, 0, 480}, Case{96, 250000, 48, 96}, Case{960, 1000000, 960, 3}}) {
    // The first track carries only the tempo and the second only the notes, so the notes are timed
    // by another track's tempo.
    MidiFileWriter midi(c.ticksPerQuarter);
    midi.beginTrack();
    midi.tempo(0, c.microsPerQuarter);
    midi.beginTrack();
    // Added out of order on purpose: the second note first.
    midi.note(c.firstTick + c.duration, c.duration, 2, 70, 90);
    midi.note(c.firstTick, c.duration, 2, 70, 100);
    // Two notes give four messages: two ons and two offs.
    auto song = parseMidiSong(midi.bytes());
    ASSERT_TRUE(song.has_value());
    ASSERT_EQ(song->messages.size(), 4u);

    // Multiplies in 64 bits before dividing. For example, tick 966 at 1 000 000 us and 960 ticks a
    // quarter gives 966 000 000 / 960 = 1 006 250.
    auto microsOf = [&](std::uint32_t tick) {
      return static_cast<std::int64_t>(tick) * c.microsPerQuarter / c.ticksPerQuarter;
    };
    // Two messages share the middle tick. The expected order puts the first note's off before the
    // second note's on, so the repeat is not silenced by the earlier release.
    const std::uint32_t ticks[] = {c.firstTick, c.firstTick + c.duration, c.firstTick + c.duration,
                                   c.firstTick + 2 * c.duration};
    const bool isOn[] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i) {
      const MidiMessage& m = song->messages[i];
      EXPECT_EQ(m.micros, microsOf(ticks[i])) << i;
      // The writer was given channel 2, which is carried in the low nibble of the status byte.
      EXPECT_EQ(m.status & 0x0F, 2);
      EXPECT_EQ(m.data1, 70);
      // Only a 0x9n status with a nonzero velocity counts as an on, so an off may come either as
      // 0x8n or as a note-on with velocity zero.
      EXPECT_EQ((m.status & 0xF0) == 0x90 && m.data2 > 0, isOn[i]) << i;
    }
    // The song ends with the second note's off at `firstTick + 2 * duration`, with nothing written
    // after it.
    EXPECT_EQ(song->lengthMicros, microsOf(c.firstTick + 2 * c.duration));
  }
}

}  // namespace
}  // namespace zembrolle
