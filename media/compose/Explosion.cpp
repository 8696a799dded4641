// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An explosion: a thump whose pitch drops from 110 Hz to 35 Hz, a burst of
// noise whose brightness fades, and a long low rumble under both.
// The noise comes from a fixed-seed xorshift generator, so the file is the
// same on every run.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Compositions.h"
#include "audio/player/WavFileWriter.h"

namespace zembrolle::media {

namespace {

constexpr int SampleRate = 22050;
constexpr double Seconds = 1.5;

class Noise {
 public:
  double next() {  // uniform in -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

// One-pole low-pass coefficient for a cut-off frequency.
double lowPass(double hertz) { return 1.0 - std::exp(-2.0 * std::numbers::pi * hertz / SampleRate); }

}  // namespace

std::vector<std::uint8_t> composeExplosion() {
  const auto count = static_cast<std::size_t>(Seconds * SampleRate);
  std::vector<float> samples(count);
  Noise noise;
  double burst = 0, rumble = 0, phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double white = noise.next();

    burst += lowPass(300.0 + 3700.0 * std::exp(-t / 0.25)) * (white - burst);
    rumble += lowPass(150.0) * (white - rumble);
    const double attack = std::min(1.0, t / 0.005);
    const double burstLevel = attack * std::exp(-t / 0.4);
    const double rumbleLevel = attack * std::exp(-t / 0.6) * 2.5;

    const double thumpHertz = 35.0 + 75.0 * std::exp(-t / 0.15);
    phase += 2.0 * std::numbers::pi * thumpHertz / SampleRate;
    const double thumpLevel = std::min(1.0, t / 0.003) * std::exp(-t / 0.25);

    samples[i] = static_cast<float>(0.7 * burst * burstLevel + 0.6 * rumble * rumbleLevel +
                                    0.8 * std::sin(phase) * thumpLevel);
  }

  // Peak at 90 % of full scale, and a last 50 ms fade so the end does not click.
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  const std::size_t fade = SampleRate / 20;
  for (std::size_t i = 0; i < count; ++i) {
    float gain = 0.9f / peak;
    if (i >= count - fade) gain *= static_cast<float>(count - i) / static_cast<float>(fade);
    samples[i] *= gain;
  }
  return wavFileBytes(samples, SampleRate);
}

}  // namespace zembrolle::media
