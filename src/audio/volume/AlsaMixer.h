// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ALSA backend: the master playback volume of the default mixer, set to
// the loudness a value stands for (LoudnessScale.h). On a desktop with
// PulseAudio or PipeWire the default ALSA device is the sound server, so
// this one backend serves all of them.

#include <memory>

#include "audio/volume/MixerBackend.h"

namespace zembrolle {

std::unique_ptr<MixerBackend> makeAlsaMixer();

}  // namespace zembrolle
