// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Windows backend: the volume control of the speakers line of the first
// multimedia mixer.

#include <memory>

#include "audio/volume/MixerBackend.h"

namespace zembrolle {

std::unique_ptr<MixerBackend> makeWindowsMixer();

}  // namespace zembrolle
