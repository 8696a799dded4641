// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one sound device of the program, fed by the mixer from SDL's audio
// thread. SDL reaches PulseAudio, PipeWire or ALSA; when none of them gives
// a device, SDL's silent driver takes over so that playing keeps its pace
// and every end of playback is still reported.

#include <string>

#include "audio/player/SoundOutput.h"

namespace zembrolle {

class AudioOutput : public SoundOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput() override;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens a device if none is open; false only when even the silent driver fails.
  bool open(Mixer& mixer) override;
  // Closes the device and lets go of the sound server.
  void close() override;
  bool isOpen() const override { return device_ != 0; }
  // The SDL driver in use ("pulseaudio", "alsa", "dummy", ...), empty when closed.
  std::string driver() const override;

 private:
  bool openWith(const char* driver, Mixer& mixer);

  unsigned int device_ = 0;
};

}  // namespace zembrolle
