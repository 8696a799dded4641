// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decodes a sound file (WAV and whatever else libsndfile reads) into one
// channel at the mixer's rate, ready to be mixed without further work.
// The files come from a folder pupils can write to, so what one may cost is
// bounded before anything is allocated for it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zembrolle {

// Bounds on a sound file: its size on disk, and what decoding it may cost.
struct SoundClipLimits {
  static constexpr std::int64_t LargestFileBytes = 16 * 1024 * 1024;
  static constexpr int MostChannels = 8;
  static constexpr int HighestRate = 384000;
  static constexpr std::int64_t LongestSeconds = 60;
  // Samples decoded over all channels: a minute of 48 kHz stereo.
  static constexpr std::int64_t MostDecodedSamples = LongestSeconds * 48000 * 2;
};

// nullopt when the file is missing, not a regular file, unreadable, empty,
// damaged, or beyond the limits above. Never throws.
std::optional<std::vector<float>> loadSoundClip(const std::string& path, int sampleRate);

// The same for a file's bytes already in memory.
std::optional<std::vector<float>> decodeSoundClip(std::span<const std::uint8_t> bytes, int sampleRate);

// Linear resampling of one channel from `fromRate` to `toRate`; empty when
// a rate is not positive.
std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate);

}  // namespace zembrolle
