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
  hasVolumeControl_ = TrovaControlloVolume(mixerAperto_, MixerLine::Speakers,
                                           MixerControlType::Volume, controlloVolume_);
  Knob2_PositionChanged(kStartingKnobPosition);
  return true;
}

bool Volume::TrovaControlloVolume(MixerBackend* mixer, MixerLine line, MixerControlType type,
                                  VolumeControl& record) {
  if (mixer == nullptr) return false;
  VolumeControl found;
  if (!mixer->findControl(line, type, found)) return false;
  record = found;
  return true;
}

bool Volume::ImpostaVolume(MixerBackend* mixer, const VolumeControl& control,
                           std::int32_t value) {
  if (mixer == nullptr) return false;
  // The knob never gets there; a value off the control's scale is not ours
  // to guess how a mixer would take.
  if (value < 0 || value > control.lMaximum) return false;
  esitoMixer_ = mixer->setValue(control, value);
  return esitoMixer_ == 0;
}

void Volume::Knob2_PositionChanged(std::int16_t nPosition) {
  // With no control there is nothing meaningful to send.
  if (!hasVolumeControl_) return;
  const std::optional<std::int32_t> value =
      valueForKnobPosition(nPosition, controlloVolume_.lMaximum);
  if (!value) return;
  valoreVolume_ = *value;
  ImpostaVolume(mixerAperto_, controlloVolume_, valoreVolume_);
}

}  // namespace zembrolle
