// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mixer of the platform the game runs on.

#include <memory>

#include "audio/volume/MixerBackend.h"

namespace zembrolle {

// ALSA on Linux, the multimedia mixer on Windows; elsewhere a mixer that is
// never found.
std::unique_ptr<MixerBackend> makeSystemMixer();

}  // namespace zembrolle
