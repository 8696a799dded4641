// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/SoundClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

namespace zembrolle {

namespace {

using Limits = SoundClipLimits;

constexpr sf_count_t BlockFrames = 4096;

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

// The file's bytes as libsndfile's input: reading from memory lets the size
// be checked before decoding and keeps the decoder off odd files (a pipe, a
// device) that could block it.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  sf_count_t position = 0;

  static MemoryFile& of(void* user) { return *static_cast<MemoryFile*>(user); }

  static sf_count_t length(void* user) { return static_cast<sf_count_t>(of(user).bytes.size()); }

  static sf_count_t seek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = of(user);
    sf_count_t from = 0;
    if (whence == SEEK_CUR) from = file.position;
    if (whence == SEEK_END) from = length(user);
    // Past the end is allowed, as for a file on disk, within reason.
    if (offset < -from || offset > 2 * Limits::LargestFileBytes - from) return -1;
    file.position = from + offset;
    return file.position;
  }

  static sf_count_t read(void* destination, sf_count_t count, void* user) {
    MemoryFile& file = of(user);
    const sf_count_t left = length(user) - file.position;
    const sf_count_t n = std::min(count, left);
    if (n <= 0) return 0;
    std::memcpy(destination, file.bytes.data() + file.position, static_cast<std::size_t>(n));
    file.position += n;
    return n;
  }

  static sf_count_t write(const void*, sf_count_t, void*) { return 0; }

  static sf_count_t tell(void* user) { return of(user).position; }
};

// What the header claims, checked before a single sample is decoded. The
// header may lie about the length; decoding stops at it all the same.
bool withinLimits(const SF_INFO& info) {
  if (info.channels <= 0 || info.channels > Limits::MostChannels) return false;
  if (info.samplerate <= 0 || info.samplerate > Limits::HighestRate) return false;
  if (info.frames <= 0 || info.frames > Limits::LongestSeconds * info.samplerate) return false;
  return info.frames <= Limits::MostDecodedSamples / info.channels;
}

// A float file may hold values no sound device should get.
float playable(float sample) {
  return std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate) {
  if (fromRate <= 0 || toRate <= 0) return {};
  if (fromRate == toRate || samples.empty()) return samples;
  // Output sample i lies at input position i * fromRate / toRate. Whole
  // numbers keep that exact, so the last output sample never lands past the
  // last input sample, as a rounded step could make it.
  const auto size = static_cast<std::int64_t>(samples.size());
  const std::int64_t count = (size * toRate + fromRate - 1) / fromRate;
  std::vector<float> out(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t scaled = i * fromRate;
    const std::int64_t left = scaled / toRate;
    const std::int64_t right = std::min(left + 1, size - 1);
    const float fraction = static_cast<float>(scaled % toRate) / static_cast<float>(toRate);
    const float a = samples[static_cast<std::size_t>(left)];
    const float b = samples[static_cast<std::size_t>(right)];
    out[static_cast<std::size_t>(i)] = a + (b - a) * fraction;
  }
  return out;
}

std::optional<std::vector<float>> decodeSoundClip(std::span<const std::uint8_t> bytes,
                                                  int sampleRate) try {
  if (sampleRate <= 0 || bytes.empty() ||
      static_cast<std::int64_t>(bytes.size()) > Limits::LargestFileBytes) {
    return std::nullopt;
  }
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO io{&MemoryFile::length, &MemoryFile::seek, &MemoryFile::read,
                   &MemoryFile::write, &MemoryFile::tell};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open_virtual(&io, SFM_READ, &info, &memory));
  if (!file || !withinLimits(info)) return std::nullopt;

  // Mixed down to one channel: the effects are heard from the middle.
  const auto channels = static_cast<std::size_t>(info.channels);
  const auto frames = static_cast<std::size_t>(info.frames);
  std::vector<float> mono;
  mono.reserve(frames);
  std::vector<float> block(static_cast<std::size_t>(BlockFrames) * channels);
  while (mono.size() < frames) {
    const auto wanted = static_cast<sf_count_t>(std::min<std::size_t>(BlockFrames, frames - mono.size()));
    const sf_count_t got = sf_readf_float(file.get(), block.data(), wanted);
    if (got <= 0) break;
    for (std::size_t f = 0; f < static_cast<std::size_t>(got); ++f) {
      float sum = 0;
      for (std::size_t c = 0; c < channels; ++c) sum += playable(block[f * channels + c]);
      mono.push_back(sum / static_cast<float>(channels));
    }
  }
  // A file the decoder gave up on is not played in part.
  if (mono.empty() || sf_error(file.get()) != SF_ERR_NO_ERROR) return std::nullopt;
  return resample(mono, info.samplerate, sampleRate);
} catch (const std::exception&) {
  // Out of memory on the way: the file is refused like any other bad one.
  return std::nullopt;
}

std::optional<std::vector<float>> loadSoundClip(const std::string& path, int sampleRate) try {
  std::error_code error;
  // Only a regular file: opening a pipe would wait for a writer for good.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size > static_cast<std::uintmax_t>(Limits::LargestFileBytes)) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return std::nullopt;
  }
  return decodeSoundClip(bytes, sampleRate);
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace zembrolle
