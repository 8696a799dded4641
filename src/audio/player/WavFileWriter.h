// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes 16-bit PCM WAV files through libsndfile, byte for byte the same on
// every run, so a sound composed in code can be checked against the copy
// kept in the tree.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zembrolle {

// Samples in -1..1 (clipped), one channel or interleaved channels. Empty
// when libsndfile refuses the format (a rate or a channel count WAV cannot hold).
std::vector<std::uint8_t> wavFileBytes(std::span<const float> samples, int sampleRate, int channels = 1);

// False when the file cannot be written.
bool writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace zembrolle
