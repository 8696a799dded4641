// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound file of any bytes decodes without fault, within the bounds set on
// a sound effect, into samples a sound device can take; resampling any
// short clip between any rates stays inside it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "audio/player/SoundClip.h"
#include "FuzzCheck.h"

namespace {

constexpr int MixRate = 44100;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zembrolle;
  if (auto clip = decodeSoundClip(std::span(data, size), MixRate)) {
    check(!clip->empty());
    check(static_cast<std::int64_t>(clip->size()) <= SoundClipLimits::LongestSeconds * MixRate + 1);
    for (float s : *clip) check(std::isfinite(s) && s >= -1.0f && s <= 1.0f);
  }

  // The same bytes as a short ramp and two rates.
  if (size < 5) return 0;
  const int fromRate = 1 + (data[0] | (data[1] << 8) | ((data[2] & 0x7) << 16));
  const int toRate = 1 + (data[3] | (data[4] << 8));
  std::vector<float> ramp(std::min<std::size_t>(size - 5, 64));
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i);
  const auto n = static_cast<std::int64_t>(ramp.size());
  const std::int64_t expected = (n * toRate + fromRate - 1) / fromRate;
  if (expected > 4096) return 0;  // long outputs only slow the search down
  const auto out = resample(ramp, fromRate, toRate);
  if (ramp.empty()) return 0;
  check(static_cast<std::int64_t>(out.size()) == expected);
  for (float s : out) check(s >= 0.0f && s <= static_cast<float>(n - 1));
  return 0;
}
