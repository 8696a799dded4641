// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/volume/WindowsMixer.h"

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <limits>
#include <map>

namespace zembrolle {

namespace {

// Owns one HMIXER handle, which open() replaces and the destructor closes, so copying is deleted.
// It also remembers each found control's native minimum so that 0-based values can be shifted
// back.
class WindowsMixer final : public MixerBackend {
 public:
  WindowsMixer() = default;
  ~WindowsMixer() override { close(); }
  WindowsMixer(const WindowsMixer&) = delete;
  WindowsMixer& operator=(const WindowsMixer&) = delete;

  std::int32_t open() override {
    // Reopening first releases the old handle and forgets the minima found through it.
    close();
    HMIXER opened = nullptr;
    const MMRESULT result = mixerOpen(&opened, 0, 0, 0, CALLBACK_NULL);
    // The handle is kept only on success, so a failed open leaves none. The result, where
    // MMSYSERR_NOERROR is 0, goes back unchanged.
    if (result == MMSYSERR_NOERROR) mixer_ = opened;
    return static_cast<std::int32_t>(result);
  }

  bool findControl(VolumeControl& control) override {
    if (mixer_ == nullptr) return false;

    MIXERLINEA lineInfo{};
    lineInfo.cbStruct = sizeof lineInfo;
    lineInfo.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    if (mixerGetLineInfoA(object(), &lineInfo, MIXER_GETLINEINFOF_COMPONENTTYPE) !=
        MMSYSERR_NOERROR) {
      return false;
    }

    MIXERCONTROLA found{};
    found.cbStruct = sizeof found;
    MIXERLINECONTROLSA request{};
    request.cbStruct = sizeof request;
    request.dwLineID = lineInfo.dwLineID;
    request.dwControlType = MIXERCONTROL_CONTROLTYPE_VOLUME;
    // Asks for exactly one control, the volume control of the speakers destination line, written
    // into `found`.
    request.cControls = 1;
    request.cbmxctrl = sizeof found;
    request.pamxctrl = &found;
    if (mixerGetLineControlsA(object(), &request, MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
        MMSYSERR_NOERROR) {
      return false;
    }

    // Volume controls are unsigned; their range is given as dwMinimum..dwMaximum.
    const DWORD minimum = found.Bounds.dwMinimum;
    const DWORD maximum = found.Bounds.dwMaximum;
    // lMaximum is the span as an int32. A reversed range, or a span above the largest int32, is
    // rejected. For example, native 0..65535 gives lMaximum 65535.
    if (maximum < minimum ||
        maximum - minimum > static_cast<DWORD>(std::numeric_limits<std::int32_t>::max())) {
      return false;
    }
    control.dwControlID = found.dwControlID;
    control.lMaximum = static_cast<std::int32_t>(maximum - minimum);
    minimumOf_[found.dwControlID] = minimum;
    return true;
  }

  std::int32_t setValue(const VolumeControl& control, std::int32_t value) override {
    if (mixer_ == nullptr) return static_cast<std::int32_t>(MMSYSERR_INVALHANDLE);
    const auto known = minimumOf_.find(control.dwControlID);
    // A control not found since the last open, or a negative value, is refused before reaching the
    // mixer.
    if (known == minimumOf_.end() || value < 0) {
      return static_cast<std::int32_t>(MMSYSERR_INVALPARAM);
    }

    MIXERCONTROLDETAILS_UNSIGNED detail{};
    // Shifts back to the native scale. For example, with a minimum of 100, value 5 becomes 105.
    detail.dwValue = known->second + static_cast<DWORD>(value);
    MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = control.dwControlID;
    details.cChannels = 1;  // one value for every channel
    details.cMultipleItems = 0;
    details.cbDetails = sizeof detail;
    details.paDetails = &detail;
    return static_cast<std::int32_t>(
        mixerSetControlDetails(object(), &details, MIXER_SETCONTROLDETAILSF_VALUE));
  }

 private:
  // The line and control queries take a generic mixer object rather than the HMIXER.
  HMIXEROBJ object() const { return reinterpret_cast<HMIXEROBJ>(mixer_); }

  void close() {
    if (mixer_ != nullptr) mixerClose(mixer_);
    mixer_ = nullptr;
    minimumOf_.clear();
  }

  HMIXER mixer_ = nullptr;
  std::map<DWORD, DWORD> minimumOf_;  // lowest setting of each control found
};

}  // namespace

// The backend starts unopened: findControl fails and setValue returns MMSYSERR_INVALHANDLE until
// open() succeeds.
std::unique_ptr<MixerBackend> makeWindowsMixer() { return std::make_unique<WindowsMixer>(); }

}  // namespace zembrolle
