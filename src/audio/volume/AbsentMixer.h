// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A mixer that is never there: for platforms without a backend, and for a
// volume module built without one, so that start-up reports the missing
// mixer instead of failing.

#include "audio/volume/MixerBackend.h"

namespace zembrolle {

class AbsentMixer final : public MixerBackend {
 public:
  static constexpr std::int32_t NoDevice = -1;

  std::int32_t open() override { return NoDevice; }
  bool findControl(VolumeControl&) override { return false; }
  std::int32_t setValue(const VolumeControl&, std::int32_t) override { return NoDevice; }
};

}  // namespace zembrolle
