// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's sound device: PulseAudio (or PipeWire) through a stream of
// our own that wakes the server rarely, and SDL's output where there is no
// such server, or where SDL_AUDIODRIVER names a driver (as the tests do).

#include <memory>
#include <string>

#include "audio/player/SoundOutput.h"

namespace zembrolle {

class SoundDevice : public SoundOutput {
 public:
  SoundDevice();
  ~SoundDevice() override;

  bool open(Mixer& mixer) override;
  void close() override;
  bool isOpen() const override;
  std::string driver() const override;
  void soundChanged() override;

 private:
  std::unique_ptr<SoundOutput> queued_;  // null where it cannot be had
  std::unique_ptr<SoundOutput> sdl_;
  SoundOutput* current_ = nullptr;
};

}  // namespace zembrolle
