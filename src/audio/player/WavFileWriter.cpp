// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/WavFileWriter.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace zembrolle {

namespace {

// libsndfile writes into memory through these: a growing buffer with a place.
struct MemoryFile {
  // The file as written so far; it only grows, so its size is the furthest byte any write reached.
  std::vector<std::uint8_t> bytes;
  // Where the next read or write begins; seek never lets it go below zero, though it may lie past
  // the end.
  sf_count_t place = 0;
};

sf_count_t length(void* file) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(file)->bytes.size()); }

// The base is picked by whence, and SEEK_SET or any other value counts from zero; with place 10,
// SEEK_CUR and offset -20 gives -10, which is held at 0.
sf_count_t seek(sf_count_t offset, int whence, void* file) {
  auto* f = static_cast<MemoryFile*>(file);
  const sf_count_t base = whence == SEEK_CUR ? f->place : whence == SEEK_END ? length(file) : 0;
  f->place = std::max<sf_count_t>(0, base + offset);
  return f->place;
}

// Gives back only what lies between the place and the end: with 44 bytes, place 40 and count 8, it
// copies 4; from past the end it copies nothing and returns 0.
sf_count_t read(void* out, sf_count_t count, void* file) {
  auto* f = static_cast<MemoryFile*>(file);
  const sf_count_t n = std::clamp<sf_count_t>(length(file) - f->place, 0, count);
  if (n > 0) std::memcpy(out, f->bytes.data() + f->place, static_cast<std::size_t>(n));
  f->place += n;
  return n;
}

// The buffer is grown to cover the place plus count first; a place past the end leaves the gap
// filled with zeros by resize.
sf_count_t write(const void* in, sf_count_t count, void* file) {
  auto* f = static_cast<MemoryFile*>(file);
  const auto end = static_cast<std::size_t>(f->place + count);
  if (f->bytes.size() < end) f->bytes.resize(end);
  std::memcpy(f->bytes.data() + f->place, in, static_cast<std::size_t>(count));
  f->place += count;
  return count;
}

sf_count_t tell(void* file) { return static_cast<MemoryFile*>(file)->place; }

}  // namespace

std::vector<std::uint8_t> wavFileBytes(std::span<const float> samples, int sampleRate, int channels) {
  // The order follows the fields of SF_VIRTUAL_IO: length, seek, read, write, tell.
  SF_VIRTUAL_IO io{length, seek, read, write, tell};
  MemoryFile file;
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (!sound) return {};
  // Clipped here, so a sample over full scale stays at the top instead of
  // wrapping round to the bottom; libsndfile scales by 32767 and rounds.
  std::vector<float> clipped(samples.begin(), samples.end());
  for (float& s : clipped) s = std::clamp(s, -1.0f, 1.0f);
  // Whole frames only: 5 samples in 2 channels make 2 frames, and the odd sample is not written.
  const auto frames = static_cast<sf_count_t>(clipped.size() / static_cast<std::size_t>(channels));
  const bool complete = sf_writef_float(sound, clipped.data(), frames) == frames;
  // Closing lets libsndfile finish the header, so the bytes are taken only after it.
  sf_close(sound);
  return complete ? std::move(file.bytes) : std::vector<std::uint8_t>{};
}

bool writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Truncation cuts an existing longer file down to these bytes.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream is false when opening or writing failed.
  return static_cast<bool>(file);
}

}  // namespace zembrolle
