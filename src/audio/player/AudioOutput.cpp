// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/AudioOutput.h"

#include <SDL.h>

#include "audio/player/Mixer.h"

namespace zembrolle {

namespace {

// 93 ms at 44.1 kHz. Each buffer wakes the audio thread and the sound
// server, and on a lab's old PCs those wake-ups cost more than the
// synthesis; a sound that follows its picture by this much still reads as
// one event.
constexpr Uint16 BufferFrames = 4096;

void SDLCALL fill(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->render(reinterpret_cast<float*>(stream),
                                     bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

AudioOutput::~AudioOutput() { close(); }

bool AudioOutput::open(Mixer& mixer) {
  if (device_) return true;
  SDL_SetHintWithPriority(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zembrolle", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Zembrolle", SDL_HINT_DEFAULT);
  return openWith(nullptr, mixer) || openWith("dummy", mixer);
}

bool AudioOutput::openWith(const char* driver, Mixer& mixer) {
  // Only SDL's audio part is started: the rest of SDL (events, signal
  // handlers) stays out of a Qt program.
  if (SDL_AudioInit(driver) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = Mixer::SampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = BufferFrames;
  want.callback = fill;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_AudioQuit();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_AudioQuit();
}

std::string AudioOutput::driver() const {
  const char* name = device_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return name ? name : "";
}

}  // namespace zembrolle
