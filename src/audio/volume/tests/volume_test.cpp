// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The volume module drives the mixer in the right order: open, look up the
// speakers' volume, apply the starting level, then one value per knob
// movement; with no mixer or no control it reports or stays silent.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExactKnobValue.h"
#include "audio/volume/Volume.h"

namespace {

using zembrolle::MixerBackend;
using zembrolle::Volume;
using zembrolle::VolumeControl;
using zembrolle::testing::exactKnobValue;

// What the fake mixer answers, and every call it received, in order.
struct FakeMixerScript {
  std::int32_t openResult = 0;
  std::optional<VolumeControl> control;
  std::int32_t setResult = 0;
  std::vector<std::string> calls;
};

std::string setCall(std::uint32_t id, std::int64_t value) {
  return "set " + std::to_string(id) + " " + std::to_string(value);
}

class FakeMixer final : public MixerBackend {
 public:
  explicit FakeMixer(std::shared_ptr<FakeMixerScript> script) : script_(std::move(script)) {}

  std::int32_t open() override {
    script_->calls.push_back("open");
    return script_->openResult;
  }
  bool findControl(VolumeControl& control) override {
    script_->calls.push_back("find speakers volume");
    if (!script_->control) return false;
    control = *script_->control;
    return true;
  }
  std::int32_t setValue(const VolumeControl& control, std::int32_t value) override {
    script_->calls.push_back(setCall(control.dwControlID, value));
    return script_->setResult;
  }

 private:
  std::shared_ptr<FakeMixerScript> script_;
};

struct Rig {
  std::shared_ptr<FakeMixerScript> script = std::make_shared<FakeMixerScript>();
  std::unique_ptr<Volume> volume;

  explicit Rig(std::int32_t openResult, std::optional<VolumeControl> control,
               std::int32_t setResult = 0) {
    script->openResult = openResult;
    script->control = control;
    script->setResult = setResult;
    volume = std::make_unique<Volume>(std::make_unique<FakeMixer>(script));
  }
};

constexpr VolumeControl Speakers{7, 65535};
constexpr std::int32_t NoDevice = 2;

}  // namespace

TEST(VolumeStartUp, CallsTheMixerInOrderAndReportsOnlyAMissingMixer) {
  // Start-up opens, looks up the speakers' volume, applies position 10 when
  // there is a control, and fails only when the mixer cannot be opened.
  struct Case {
    const char* name;
    std::int32_t openResult;
    std::optional<VolumeControl> control;
    bool succeeds;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"control found", 0, Speakers, true,
       {"open", "find speakers volume", setCall(7, exactKnobValue(10, 65535))}},
      {"no volume control", 0, std::nullopt, true, {"open", "find speakers volume"}},
      {"mixer cannot be opened", NoDevice, Speakers, false, {"open"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.openResult, c.control);
    EXPECT_EQ(rig.volume->InizializzaVolume(), c.succeeds);
    EXPECT_EQ(rig.script->calls, c.calls);
    EXPECT_EQ(rig.volume->EsitoMixer(), c.openResult);
    EXPECT_EQ(rig.volume->MixerAperto() != nullptr, c.succeeds);
    const bool found = c.succeeds && c.control.has_value();
    EXPECT_EQ(rig.volume->hasVolumeControl(), found);
    EXPECT_EQ(rig.volume->ControlloVolume(), found ? *c.control : VolumeControl{});
    EXPECT_EQ(rig.volume->ValoreVolume(), found ? exactKnobValue(10, c.control->lMaximum) : 0);
  }
}

TEST(VolumeKnob, EveryMovementSendsItsValueOnlyWhenThereIsAControl) {
  // After start-up each knob movement, a repeated one too, sends its value
  // once; without a mixer or a control nothing reaches the mixer.
  const std::int16_t positions[] = {0, 75, 75, 1, 100, 5};
  struct Case {
    const char* name;
    std::int32_t openResult;
    std::optional<VolumeControl> control;
  };
  const Case cases[] = {
      {"control found", 0, Speakers},
      {"control with another range", 0, VolumeControl{3, 87}},
      {"no volume control", 0, std::nullopt},
      {"mixer cannot be opened", NoDevice, Speakers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.openResult, c.control);
    rig.volume->InizializzaVolume();
    const std::vector<std::string> startUp = rig.script->calls;
    const std::int32_t startValue = rig.volume->ValoreVolume();
    const bool sends = c.openResult == 0 && c.control.has_value();

    std::vector<std::string> expected = startUp;
    for (std::int16_t position : positions) {
      rig.volume->Knob2_PositionChanged(position);
      if (sends) {
        expected.push_back(setCall(c.control->dwControlID,
                                   exactKnobValue(position, c.control->lMaximum)));
        EXPECT_EQ(rig.volume->ValoreVolume(), exactKnobValue(position, c.control->lMaximum));
      } else {
        EXPECT_EQ(rig.volume->ValoreVolume(), startValue);
      }
    }
    EXPECT_EQ(rig.script->calls, expected);
  }
}

TEST(VolumeKnob, ValuesThatCannotBeSentReachNoMixer) {
  // A product beyond 32 bits or a value below the control's lowest setting
  // sends nothing and keeps the last value; the next good movement goes out.
  Rig rig(0, VolumeControl{4, 30000000});  // 10 × 30000000 fits, 100 × does not
  ASSERT_TRUE(rig.volume->InizializzaVolume());
  const std::int32_t startValue = rig.volume->ValoreVolume();
  const std::size_t startCalls = rig.script->calls.size();

  rig.volume->Knob2_PositionChanged(100);
  EXPECT_EQ(rig.script->calls.size(), startCalls);
  EXPECT_EQ(rig.volume->ValoreVolume(), startValue);

  rig.volume->Knob2_PositionChanged(-5);
  EXPECT_EQ(rig.script->calls.size(), startCalls);

  rig.volume->Knob2_PositionChanged(50);
  ASSERT_EQ(rig.script->calls.size(), startCalls + 1);
  EXPECT_EQ(rig.script->calls.back(), setCall(4, exactKnobValue(50, 30000000)));
}

TEST(VolumeKnob, ARefusedValueIsKeptAsTheResultAndNotRetried) {
  // When the mixer refuses a value, its code stays in EsitoMixer, no message
  // or retry follows, and the next movement is tried again as normal.
  constexpr std::int32_t Refused = 11;
  Rig rig(0, Speakers, Refused);
  EXPECT_TRUE(rig.volume->InizializzaVolume());
  EXPECT_EQ(rig.volume->EsitoMixer(), Refused);
  rig.volume->Knob2_PositionChanged(20);
  EXPECT_EQ(rig.volume->EsitoMixer(), Refused);

  rig.script->setResult = 0;
  rig.volume->Knob2_PositionChanged(30);
  EXPECT_EQ(rig.volume->EsitoMixer(), 0);
  const std::vector<std::string> expected = {
      "open", "find speakers volume", setCall(7, exactKnobValue(10, 65535)),
      setCall(7, exactKnobValue(20, 65535)), setCall(7, exactKnobValue(30, 65535))};
  EXPECT_EQ(rig.script->calls, expected);
}

TEST(VolumeRoutines, WithoutAnOpenMixerNothingIsLookedUpOrSet) {
  // A knob turned before start-up opened the mixer, or after it failed to,
  // reaches no mixer: nothing is looked up or set, and nothing is kept.
  for (const std::int32_t openResult : {0, NoDevice}) {
    Rig rig(openResult, Speakers);
    if (openResult != 0) {
      EXPECT_FALSE(rig.volume->InizializzaVolume());
    }
    rig.script->calls.clear();
    rig.volume->Knob2_PositionChanged(50);
    EXPECT_TRUE(rig.script->calls.empty());
    EXPECT_FALSE(rig.volume->hasVolumeControl());
    EXPECT_EQ(rig.volume->ControlloVolume(), VolumeControl{});
    EXPECT_EQ(rig.volume->ValoreVolume(), 0);
  }
}

TEST(VolumeStartUp, NoBackendActsAsAMissingMixer) {
  // A module given no mixer at all reports the missing mixer and its knob
  // does nothing, instead of crashing.
  Volume volume(nullptr);
  EXPECT_FALSE(volume.InizializzaVolume());
  EXPECT_EQ(volume.MixerAperto(), nullptr);
  volume.Knob2_PositionChanged(50);
  EXPECT_EQ(volume.ValoreVolume(), 0);
}
