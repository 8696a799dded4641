// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A knob value, a fraction of the control's maximum meant as a magnitude,
// reaches a cubic or a decibel control as the same loudness: 20·log10 of
// the fraction, from the top of the control's range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "audio/volume/KnobValue.h"
#include "audio/volume/LoudnessScale.h"

namespace {

using namespace zembrolle::loudness;

struct CubicCase {
  std::int32_t value, maximum;
  long lowest, highest, expected;
};

// Fractions whose cube roots are exact: 1/8, 1/27 and 1/1000 of the
// magnitude are a half, a third and a tenth of the cubic range.
TEST(LoudnessScale, CubicSettingIsTheCubeRootOfTheFraction) {
  const CubicCase cases[] = {
      {65536, 65536, 0, 65536, 65536},  // the top stays the top
      {8192, 65536, 0, 65536, 32768},   // 1/8
      {1000, 27000, 0, 27000, 9000},    // 1/27
      {27, 27000, 0, 27000, 2700},      // 1/1000
      {0, 65536, 0, 65536, 0},          // 0 is the lowest setting: silence
      {125, 1000, -100, 900, 400},      // a range that starts elsewhere
      {0, 1000, -100, 900, -100},
      {5, 0, 0, 100, 0},                // no maximum: nothing above the lowest
  };
  for (const CubicCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
    EXPECT_EQ(cubicSetting(c.value, c.maximum, c.lowest, c.highest), c.expected);
  }
}

struct DecibelCase {
  std::int32_t value, maximum;
  long lowestCentiDb, highestCentiDb;
  std::optional<long> expected;
};

// A tenth of the magnitude is 20 dB down from the control's top, a hundredth
// 40 dB; below the control's range, or at 0, there is no level to ask for.
TEST(LoudnessScale, DecibelSettingIsTheAttenuationFromTheTop) {
  const DecibelCase cases[] = {
      {1000, 1000, -6000, 0, 0},
      {100, 1000, -6000, 0, -2000},
      {10, 1000, -6000, 0, -4000},
      {10, 1000, -9000, 600, -3400},          // a control with gain above 0 dB
      {500, 1000, -6000, 0, -602},            // half the magnitude, 6.02 dB down
      {1, 1000, -4000, 0, std::nullopt},      // -60 dB is below the range
      {0, 1000, -6000, 0, std::nullopt},
  };
  for (const DecibelCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
    EXPECT_EQ(decibelSetting(c.value, c.maximum, c.lowestCentiDb, c.highestCentiDb),
              c.expected);
  }
}

// Every knob position, through the knob's arithmetic and the sound server's
// range 0..65536, gives the loudness the position stands for, and a louder
// sound for every higher position.
TEST(LoudnessScale, EveryKnobPositionSoundsAsItsFractionOnTheServersScale) {
  constexpr std::int32_t ServerMaximum = 65536;
  long previous = -1;
  for (std::int16_t position = 0; position <= zembrolle::KnobFullScale; ++position) {
    SCOPED_TRACE(position);
    const std::int32_t value = *zembrolle::valueForKnobPosition(position, ServerMaximum);
    const long setting = cubicSetting(value, ServerMaximum, 0, ServerMaximum);
    EXPECT_GT(setting, previous);
    previous = setting;
    if (position == 0) continue;
    // What the server plays: the cube of the setting's fraction, in dB.
    const double heard = 60.0 * std::log10(double(setting) / ServerMaximum);
    const double meant = 20.0 * std::log10(double(position) / zembrolle::KnobFullScale);
    EXPECT_NEAR(heard, meant, 0.01);
    EXPECT_NEAR(*attenuationDb(value, ServerMaximum), meant, 0.01);
  }
}

}  // namespace
