// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's uniform generator of numbers in [0, 1). It takes its seed from
// outside, so a test can replay a round exactly.

#include <cstdint>
#include <random>

namespace zembrolle {

class UniformRandom {
 public:
  explicit UniformRandom(std::uint32_t seed = 0) : engine_(seed) {}
  void seed(std::uint32_t value) { engine_.seed(value); }
  // A single-precision value with 0 <= r < 1 (24 random bits).
  float next() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

 private:
  std::mt19937 engine_;
};

}  // namespace zembrolle
