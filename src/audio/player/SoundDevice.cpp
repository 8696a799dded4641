// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/SoundDevice.h"

#include <cstdlib>
#include <cstring>

#include "audio/player/AudioOutput.h"
#ifdef ZEMBROLLE_PULSE
#include "audio/player/PulseOutput.h"
#endif

namespace zembrolle {

namespace {

// True only when SDL_AUDIODRIVER is set, is not empty, and names neither "pulse" nor "pulseaudio".
// Only then is the PulseAudio output left uncreated.
bool sdlDriverChosen() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver && *driver && std::strcmp(driver, "pulse") != 0 && std::strcmp(driver, "pulseaudio") != 0;
}

}  // namespace

SoundDevice::SoundDevice() : sdl_(std::make_unique<AudioOutput>()) {
#ifdef ZEMBROLLE_PULSE
  if (!sdlDriverChosen()) queued_ = std::make_unique<PulseOutput>();
#endif
}

SoundDevice::~SoundDevice() { close(); }

bool SoundDevice::open(Mixer& mixer) {
  // An output that is already open is kept, not reopened.
  if (current_ && current_->isOpen()) return true;
  // Clears an output that has stopped being open before trying again.
  close();
  // The queued output is tried first and SDL is the fallback; if both fail, current_ stays null
  // and open returns false.
  if (queued_ && queued_->open(mixer)) {
    current_ = queued_.get();
  } else if (sdl_->open(mixer)) {
    current_ = sdl_.get();
  }
  return current_ != nullptr;
}

void SoundDevice::close() {
  if (current_) current_->close();
  current_ = nullptr;
}

bool SoundDevice::isOpen() const { return current_ && current_->isOpen(); }

std::string SoundDevice::driver() const { return current_ ? current_->driver() : ""; }

void SoundDevice::soundChanged() {
  if (current_) current_->soundChanged();
}

}  // namespace zembrolle
