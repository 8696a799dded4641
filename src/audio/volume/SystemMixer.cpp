// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/volume/SystemMixer.h"

#if defined(_WIN32)
#include "audio/volume/WindowsMixer.h"
#elif defined(__linux__)
#include "audio/volume/AlsaMixer.h"
#else
#include "audio/volume/AbsentMixer.h"
#endif

namespace zembrolle {

// The platform is chosen when the code is compiled, so each build includes only its own backend's
// header and calls only that factory.
std::unique_ptr<MixerBackend> makeSystemMixer() {
#if defined(_WIN32)
  return makeWindowsMixer();
#elif defined(__linux__)
  return makeAlsaMixer();
#else
  return std::make_unique<AbsentMixer>();
#endif
}

}  // namespace zembrolle
