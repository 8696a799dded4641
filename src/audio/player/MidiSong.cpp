// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/MidiSong.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zembrolle {

namespace {

// A song longer than a day is not music but a damaged length field; refusing
// it keeps every later conversion to sample frames far from overflow.
constexpr double LongestSongMicros = 24.0 * 3600.0 * 1e6;
// Used until the first tempo event, and for the whole song if there is none.
constexpr std::uint32_t DefaultMicrosPerQuarter = 500000;  // 120 beats a minute

// A cursor over the file's bytes. Each read checks what is left first and returns false rather
// than read past the end; callers give up on the first false.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool atEnd() const { return pos_ >= bytes_.size(); }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  bool u8(std::uint8_t& out) {
    if (atEnd()) return false;
    out = bytes_[pos_++];
    return true;
  }

  // Reads big-endian values; the parser uses it for 2- and 4-byte fields.
  bool bigEndian(int count, std::uint32_t& out) {
    if (remaining() < static_cast<std::size_t>(count)) return false;
    out = 0;
    for (int i = 0; i < count; ++i) out = (out << 8) | bytes_[pos_++];
    return true;
  }

  // Variable-length quantity: at most four bytes, seven bits each.
  bool varLen(std::uint32_t& out) {
    // Bytes 0x81 0x48 give (1 << 7) | 0x48 = 200. A fourth byte that still has its top bit set
    // makes this return false, so values stay below 2^28.
    out = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b = 0;
      if (!u8(b)) return false;
      out = (out << 7) | (b & 0x7Fu);
      if (!(b & 0x80u)) return true;
    }
    return false;
  }

  // The result is a view into the same bytes; nothing is copied.
  bool take(std::size_t count, std::span<const std::uint8_t>& out) {
    if (remaining() < count) return false;
    out = bytes_.subspan(pos_, count);
    pos_ += count;
    return true;
  }

  // Only the four letters are compared, not the terminating null of `expected`.
  bool tag(const char (&expected)[5]) {
    std::span<const std::uint8_t> id;
    return take(4, id) && std::memcmp(id.data(), expected, 4) == 0;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// The tick is 64-bit because a track adds up any number of 32-bit deltas.
struct TickedEvent {
  std::uint64_t tick = 0;
  bool isTempo = false;
  std::uint32_t microsPerQuarter = 0;  // tempo events only
  MidiMessage message;                 // channel events only
};

int dataBytesFor(std::uint8_t status) {
  const std::uint8_t kind = status & 0xF0u;
  return (kind == 0xC0u || kind == 0xD0u) ? 1 : 2;
}

// Appends the track's events to `events`; returns the tick where it ends.
std::optional<std::uint64_t> readTrack(std::span<const std::uint8_t> body,
                                       std::vector<TickedEvent>& events) {
  ByteReader in(body);
  std::uint64_t tick = 0;
  // Zero means no status has been seen yet: a data byte with no status before it makes the file
  // refused.
  std::uint8_t runningStatus = 0;
  while (!in.atEnd()) {
    std::uint32_t delta = 0;
    if (!in.varLen(delta)) return std::nullopt;
    tick += delta;
    std::uint8_t first = 0;
    if (!in.u8(first)) return std::nullopt;

    // Meta events are skipped once their length checks out; only end of track and tempo are used.
    if (first == 0xFF) {
      std::uint8_t type = 0;
      std::uint32_t length = 0;
      std::span<const std::uint8_t> data;
      if (!in.u8(type) || !in.varLen(length) || !in.take(length, data)) return std::nullopt;
      if (type == 0x2F) return tick;  // end of track: whatever follows is not played
      if (type == 0x51 && length == 3) {
        TickedEvent tempo;
        tempo.tick = tick;
        tempo.isTempo = true;
        // The tempo is three big-endian bytes of microseconds per quarter note.
        tempo.microsPerQuarter = (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | data[2];
        // A tempo of zero is refused as malformed.
        if (tempo.microsPerQuarter == 0) return std::nullopt;
        events.push_back(tempo);
      }
      continue;
    }
    // System-exclusive data is skipped, and running status is cleared, so the next channel message
    // must carry its own status byte.
    if (first == 0xF0 || first == 0xF7) {
      std::uint32_t length = 0;
      std::span<const std::uint8_t> data;
      if (!in.varLen(length) || !in.take(length, data)) return std::nullopt;
      runningStatus = 0;
      continue;
    }
    // 0xF1 to 0xFE lands here; 0xFF was handled above.
    if (first > 0xF0) return std::nullopt;  // real-time and common messages do not belong in a file

    TickedEvent event;
    event.tick = tick;
    std::uint8_t data1 = first;
    // A status byte becomes the running status and its first data byte is read next. Otherwise the
    // byte just read is already data1: for 0x90 0x3C 0x40 0x3E 0x40, the second note is read under
    // status 0x90.
    if (first & 0x80u) {
      runningStatus = first;
      if (!in.u8(data1)) return std::nullopt;
    } else if (runningStatus == 0) {
      return std::nullopt;
    }
    std::uint8_t data2 = 0;
    if (dataBytesFor(runningStatus) == 2 && !in.u8(data2)) return std::nullopt;
    // Any data byte with its top bit set makes the track malformed.
    if ((data1 | data2) & 0x80u) return std::nullopt;
    event.message.status = runningStatus;
    event.message.data1 = data1;
    event.message.data2 = data2;
    events.push_back(event);
  }
  // A track with no end marker ends at the tick of its last event.
  return tick;  // no end-of-track marker: the last event ends it
}

}  // namespace

std::optional<MidiSong> parseMidiSong(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  std::uint32_t headerLength = 0, format = 0, trackCount = 0, division = 0;
  // Headers longer than six bytes are accepted; the bytes beyond the three fields are ignored.
  if (!in.tag("MThd") || !in.bigEndian(4, headerLength) || headerLength < 6) return std::nullopt;
  std::span<const std::uint8_t> header;
  if (!in.take(headerLength, header)) return std::nullopt;
  ByteReader h(header);
  // These reads cannot run short, since the header holds at least six bytes.
  h.bigEndian(2, format);
  h.bigEndian(2, trackCount);
  h.bigEndian(2, division);
  if (format > 2 || trackCount == 0) return std::nullopt;

  std::vector<TickedEvent> events;
  std::uint64_t endTick = 0;
  std::uint32_t tracksRead = 0;
  // Reading stops after the declared number of track chunks, and bytes after them are ignored.
  // Fewer tracks than declared are accepted as long as at least one is read.
  while (!in.atEnd() && tracksRead < trackCount) {
    std::span<const std::uint8_t> id, body;
    std::uint32_t length = 0;
    if (!in.take(4, id) || !in.bigEndian(4, length) || !in.take(length, body)) return std::nullopt;
    // A chunk with another tag is skipped and does not count toward trackCount.
    if (std::memcmp(id.data(), "MTrk", 4) != 0) continue;  // unknown chunks are skipped by design
    auto trackEnd = readTrack(body, events);
    if (!trackEnd) return std::nullopt;
    // The song lasts as long as its longest track.
    endTick = std::max(endTick, *trackEnd);
    ++tracksRead;
  }
  if (tracksRead == 0) return std::nullopt;

  // Ticks become microseconds through a tempo that may change on the way;
  // SMPTE timing has a fixed number of ticks per second instead.
  double ticksPerQuarter = 0;
  double fixedMicrosPerTick = 0;
  // The high byte is a negative frame rate. For a division of 0xE728, 0xE7 read as a signed byte
  // is -25, giving 25 frames a second; 0x28 gives 40 ticks per frame. That makes 1e6 / 1000 = 1000
  // µs per tick.
  if (division & 0x8000u) {
    const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
    const int ticksPerFrame = static_cast<int>(division & 0xFFu);
    // Zero ticks per frame is refused, since the division below would have no meaning.
    if (framesPerSecond <= 0 || ticksPerFrame == 0) return std::nullopt;
    fixedMicrosPerTick = 1e6 / (framesPerSecond * ticksPerFrame);
  } else {
    if (division == 0) return std::nullopt;
    ticksPerQuarter = division;
  }

  // Sorted by tick only, and stably: events of tracks read earlier come first at equal ticks, and
  // file order holds within a track. A tempo and a message at the same tick give the message the
  // same time in either order, since a segment starts exactly at its tempo's tick.
  std::stable_sort(events.begin(), events.end(),
                   [](const TickedEvent& a, const TickedEvent& b) { return a.tick < b.tick; });

  // Time since the start is the time at the last tempo change plus the ticks since then at that
  // tempo.
  std::uint64_t segmentTick = 0;
  double segmentMicros = 0;
  // With 480 ticks per quarter and no tempo yet, a tick lasts 500000 / 480 ≈ 1041.67 µs.
  double microsPerTick = fixedMicrosPerTick > 0 ? fixedMicrosPerTick
                                                : DefaultMicrosPerQuarter / ticksPerQuarter;
  auto microsAt = [&](std::uint64_t tick) {
    return segmentMicros + static_cast<double>(tick - segmentTick) * microsPerTick;
  };

  MidiSong song;
  song.messages.reserve(events.size());
  for (const TickedEvent& event : events) {
    const double micros = microsAt(event.tick);
    // Checked before a tempo is applied, so a tempo event beyond the limit also refuses the song.
    if (micros > LongestSongMicros) return std::nullopt;
    if (event.isTempo) {
      // With SMPTE timing, tempo events do not change the time of anything.
      if (fixedMicrosPerTick > 0) continue;
      segmentMicros = micros;
      segmentTick = event.tick;
      // Worked example: a tempo of 250000 at tick 960 with 480 ticks per quarter starts its
      // segment at 960 × 1041.67 ≈ 1,000,000 µs. After that a tick lasts about 520.83 µs, so tick
      // 1440 falls at 1,250,000 µs.
      microsPerTick = event.microsPerQuarter / ticksPerQuarter;
      continue;
    }
    MidiMessage message = event.message;
    // Rounded to the nearest microsecond.
    message.micros = std::llround(micros);
    song.messages.push_back(message);
  }
  // Ticks past the last tempo change run at that last tempo up to the end of the longest track.
  const double length = microsAt(endTick);
  if (length > LongestSongMicros) return std::nullopt;
  song.lengthMicros = std::llround(length);
  return song;
}

}  // namespace zembrolle
