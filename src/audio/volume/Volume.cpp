// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/volume/Volume.h"

#include <utility>

#include "audio/volume/AbsentMixer.h"
#include "audio/volume/KnobValue.h"

namespace zembrolle {

Volume::Volume(std::unique_ptr<MixerBackend> mixer)
    : mixer_(mixer ? std::move(mixer) : std::make_unique<AbsentMixer>()) {}

bool Volume::InizializzaVolume() {
  controlloVolume_ = {};
  hasVolumeControl_ = false;
  esitoMixer_ = mixer_->open();
  if (esitoMixer_ != 0) {
    mixerAperto_ = nullptr;
    return false;
  }
  mixerAperto_ = mixer_.get();
  hasVolumeControl_ = TrovaControlloVolume(controlloVolume_);
  Knob2_PositionChanged(StartingKnobPosition);
  return true;
}

bool Volume::TrovaControlloVolume(VolumeControl& record) {
  if (mixerAperto_ == nullptr) return false;
  VolumeControl found;
  if (!mixerAperto_->findControl(found)) return false;
  record = found;
  return true;
}

bool Volume::ImpostaVolume(const VolumeControl& control, std::int32_t value) {
  if (mixerAperto_ == nullptr) return false;
  // The knob never gets there; a value off the control's scale is not ours
  // to guess how a mixer would take.
  if (value < 0 || value > control.lMaximum) return false;
  esitoMixer_ = mixerAperto_->setValue(control, value);
  return esitoMixer_ == 0;
}

void Volume::Knob2_PositionChanged(std::int16_t nPosition) {
  // With no control there is nothing meaningful to send.
  if (!hasVolumeControl_) return;
  const std::optional<std::int32_t> value =
      valueForKnobPosition(nPosition, controlloVolume_.lMaximum);
  if (!value) return;
  valoreVolume_ = *value;
  ImpostaVolume(controlloVolume_, valoreVolume_);
}

}  // namespace zembrolle
