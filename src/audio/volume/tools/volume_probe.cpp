// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the master volume the way the main window does: start-up first, then
// one knob movement for each line of standard input (a knob position). After
// each step it prints what the module holds, so that a script can compare it
// with what the sound server shows. Plain C++, so it also builds for Windows;
// there it also prints the value the mixer itself then holds.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>

#include "audio/volume/SystemMixer.h"
#include "audio/volume/Volume.h"

#ifdef _WIN32
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on
#endif

namespace {

#ifdef _WIN32
// The speakers' volume as the mixer holds it now, above the control's lowest
// setting: what was set reached the mixer only if the structures passed were
// right.
std::string speakersVolume(HMIXEROBJ mixer) {
  MIXERLINEA line{};
  line.cbStruct = sizeof line;
  line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
  if (mixerGetLineInfoA(mixer, &line, MIXER_GETLINEINFOF_COMPONENTTYPE) != MMSYSERR_NOERROR) {
    return "none";
  }
  MIXERCONTROLA control{};
  control.cbStruct = sizeof control;
  MIXERLINECONTROLSA request{};
  request.cbStruct = sizeof request;
  request.dwLineID = line.dwLineID;
  request.dwControlType = MIXERCONTROL_CONTROLTYPE_VOLUME;
  request.cControls = 1;
  request.cbmxctrl = sizeof control;
  request.pamxctrl = &control;
  if (mixerGetLineControlsA(mixer, &request, MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
      MMSYSERR_NOERROR) {
    return "none";
  }
  // One value for all channels, as the module sets it (Wine fills in only
  // the first value of a read per channel).
  MIXERCONTROLDETAILS_UNSIGNED value{};
  MIXERCONTROLDETAILS details{};
  details.cbStruct = sizeof details;
  details.dwControlID = control.dwControlID;
  details.cChannels = 1;
  details.cbDetails = sizeof value;
  details.paDetails = &value;
  if (mixerGetControlDetails(mixer, &details, MIXER_GETCONTROLDETAILSF_VALUE) != MMSYSERR_NOERROR) {
    return "none";
  }
  return std::to_string(value.dwValue - control.Bounds.dwMinimum);
}

// Read through a mixer handle of its own, not the module's.
std::string mixerReadBack() {
  HMIXER mixer = nullptr;
  if (mixerOpen(&mixer, 0, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return "none";
  std::string value = speakersVolume(reinterpret_cast<HMIXEROBJ>(mixer));
  mixerClose(mixer);
  return value;
}
#endif

void report(const std::string& step, const zembrolle::Volume& volume) {
  std::cout << step << " mixer=" << (volume.MixerAperto() != nullptr)
            << " control=" << volume.hasVolumeControl()
            << " maximum=" << volume.ControlloVolume().lMaximum
            << " value=" << volume.ValoreVolume() << " esito=" << volume.EsitoMixer();
#ifdef _WIN32
  std::cout << " readback=" << mixerReadBack();
#endif
  std::cout << std::endl;
}

}  // namespace

int main() {
  zembrolle::Volume volume(zembrolle::makeSystemMixer());
  if (!volume.InizializzaVolume()) std::cout << "message " << zembrolle::NoMixerMessage << '\n';
  report("init", volume);

  std::string line;
  while (std::getline(std::cin, line)) {
    int position = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), position);
    if (error != std::errc() || end != line.data() + line.size() ||
        position < std::numeric_limits<std::int16_t>::min() ||
        position > std::numeric_limits<std::int16_t>::max()) {
      std::cerr << "not a knob position: \"" << line << "\"\n";
      return 2;
    }
    volume.Knob2_PositionChanged(static_cast<std::int16_t>(position));
    report("knob position=" + std::to_string(position), volume);
  }
  return 0;
}
