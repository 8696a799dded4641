// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The master volume: finds the volume control of the system mixer's speakers
// line once at start-up, applies a fixed starting level, and afterwards turns
// every movement of the volume knob into a value for that control.

#include <cstdint>
#include <memory>

#include "audio/volume/MixerBackend.h"

namespace zembrolle {

// Shown by the main window, with an OK button only, when start-up finds no
// mixer.
inline constexpr const char* NoMixerMessage = "Non trovo il mixer.";

// Applied at start-up as if the knob stood there; the knob itself keeps
// showing its own position.
inline constexpr std::int16_t StartingKnobPosition = 10;

class Volume {
 public:
  // `mixer` is the system's mixer (makeSystemMixer()), or a fake in tests;
  // without one the module behaves as if no mixer could be opened.
  explicit Volume(std::unique_ptr<MixerBackend> mixer);

  // Start-up: opens the mixer, looks up the speakers' volume control and
  // applies the starting level. Returns false when no mixer could be opened:
  // the caller then shows NoMixerMessage, and start-up goes on. A mixer
  // without a volume control is no failure here; the knob just does nothing.
  bool InizializzaVolume();

  // The knob moved to `nPosition`: the control gets nPosition/150 of its
  // maximum, every time, also for a position it had already. Does nothing
  // when start-up found no mixer or no volume control.
  void Knob2_PositionChanged(std::int16_t nPosition);

  // The mixer opened at start-up; null when opening failed.
  MixerBackend* MixerAperto() const { return mixerAperto_; }
  // The volume control found at start-up; all zeros when there was none.
  const VolumeControl& ControlloVolume() const { return controlloVolume_; }
  bool hasVolumeControl() const { return hasVolumeControl_; }
  // The last value computed from the knob.
  std::int32_t ValoreVolume() const { return valoreVolume_; }
  // The mixer's answer to the last open or set: 0 means success.
  std::int32_t EsitoMixer() const { return esitoMixer_; }

 private:
  // Looks up the speakers' volume control on the mixer opened at start-up.
  // Copies it into `record` and returns true when found; leaves `record`
  // untouched otherwise, and when no mixer is open.
  bool TrovaControlloVolume(VolumeControl& record);

  // Sets `control` of the mixer opened at start-up to `value`, keeping the
  // mixer's answer in EsitoMixer. Returns true when the mixer accepted it.
  // With no open mixer, or a value outside 0..lMaximum, nothing reaches a
  // mixer and the answer is false.
  bool ImpostaVolume(const VolumeControl& control, std::int32_t value);

  std::unique_ptr<MixerBackend> mixer_;
  MixerBackend* mixerAperto_ = nullptr;
  VolumeControl controlloVolume_{};
  bool hasVolumeControl_ = false;
  std::int32_t valoreVolume_ = 0;
  std::int32_t esitoMixer_ = 0;
};

}  // namespace zembrolle
