// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the master volume needs from a system mixer. Each platform has its
// own backend (ALSA on Linux, the multimedia mixer on Windows); the tests
// use a fake.

#include <cstdint>

namespace zembrolle {

// A volume control as its mixer describes it. Its values run from 0, the
// control's lowest setting, to lMaximum: a backend whose native range starts
// elsewhere shifts the values itself.
struct VolumeControl {
  std::uint32_t dwControlID = 0;
  std::int32_t lMaximum = 0;

  friend bool operator==(const VolumeControl&, const VolumeControl&) = default;
};

class MixerBackend {
 public:
  virtual ~MixerBackend() = default;

  // Opens the system's first mixer: 0 on success, otherwise the platform's
  // error code.
  virtual std::int32_t open() = 0;

  // Looks up the volume control of the speakers' output, whose loudness the
  // knob sets; fills `control` and returns true when there is one.
  virtual bool findControl(VolumeControl& control) = 0;

  // Sets `control` to `value` (0..lMaximum), even when the mixer seems to
  // hold that value already: someone else may have turned it meanwhile.
  // 0 on success, otherwise the platform's error code.
  virtual std::int32_t setValue(const VolumeControl& control, std::int32_t value) = 0;
};

}  // namespace zembrolle
