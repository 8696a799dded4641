// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The value of a knob position: nPosition × maximum / 150 rounded half to
// even, and no value at all when the 32-bit product would overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "ExactKnobValue.h"
#include "audio/volume/KnobValue.h"

using zembrolle::valueForKnobPosition;
using zembrolle::testing::exactKnobValue;

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

struct WorkedCase {
  const char* why;
  std::int16_t position;
  std::int32_t maximum;
  std::int32_t expected;
};

// Cases worked out by hand from the rule.
const WorkedCase WorkedCases[] = {
    {"start-up level: 10 x 65535 / 150 = 4369 exactly", 10, 65535, 4369},
    {"knob at 0 sends the lowest setting", 0, 65535, 0},
    {"75 x 65535 / 150 = 32767.5, a tie, goes up to the even 32768", 75, 65535, 32768},
    {"75 x 65537 / 150 = 32768.5, a tie, goes down to the even 32768", 75, 65537, 32768},
    {"1 x 65535 / 150 = 436.9 rounds to 437", 1, 65535, 437},
    {"100 x 65536 / 150 = 43690.67 rounds to 43691", 100, 65536, 43691},
    {"position 150 is the full maximum", 150, 65535, 65535},
    {"-75 x 65535 / 150 = -32767.5, a tie, goes to the even -32768", -75, 65535, -32768},
    {"a control without range gives 0 everywhere", 100, 0, 0},
};

}  // namespace

TEST(KnobValue, WorkedCasesFollowTheRule) {
  // Each hand-worked case gives the value its derivation says.
  for (const WorkedCase& c : WorkedCases) {
    EXPECT_EQ(valueForKnobPosition(c.position, c.maximum), std::optional<std::int32_t>(c.expected))
        << c.why;
  }
}

TEST(KnobValue, MatchesExactIntegerRoundingOverTheWholeKnob) {
  // Every position of a full turn, both ways, on maxima ALSA and Windows
  // mixers report, agrees with the exact integer reference.
  const std::int32_t maxima[] = {0, 1, 2, 31, 87, 100, 255, 65535, 65536, 1000000};
  for (std::int32_t maximum : maxima) {
    for (int position = -150; position <= 150; ++position) {
      const auto value = valueForKnobPosition(static_cast<std::int16_t>(position), maximum);
      ASSERT_TRUE(value.has_value()) << position << " x " << maximum;
      EXPECT_EQ(*value, exactKnobValue(position, maximum)) << position << " x " << maximum;
    }
  }
}

TEST(KnobValue, ProductBeyond32BitsGivesNoValue) {
  // Only products inside the 32-bit signed range give a value, up to its
  // very ends.
  struct Case {
    std::int16_t position;
    std::int32_t maximum;
    bool fits;
  };
  const Case cases[] = {
      {32767, 65538, true},       // 2147483646
      {32767, 65539, false},      // 2147516413
      {-32768, 65536, true},      // -2147483648, the lowest 32-bit value
      {-32768, 65537, false},     // -2147516416
      {1, Int32Max, true},
      {100, Int32Max, false},
      {0, Int32Max, true},
  };
  for (const Case& c : cases) {
    const auto value = valueForKnobPosition(c.position, c.maximum);
    EXPECT_EQ(value.has_value(), c.fits) << c.position << " x " << c.maximum;
    if (value) {
      EXPECT_EQ(*value, exactKnobValue(c.position, c.maximum));
    }
  }
}
