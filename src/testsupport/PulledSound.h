// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sound output the test drives: it pulls sound from the mixer in
// device-sized blocks when the test says so, and hands the program's events
// over between blocks as a sound device's thread and the event loop would.
// A second of sound then costs only its rendering. `PulledSound` is an
// engine with such an output.

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/player/AudioEngine.h"
#include "audio/player/Mixer.h"
#include "audio/player/SoundOutput.h"

namespace zembrolle::test {

class PulledOutput : public SoundOutput {
 public:
  static constexpr int BlockFrames = 1024;

  bool open(Mixer& mixer) override {
    mixer_ = &mixer;
    return true;
  }
  void close() override { mixer_ = nullptr; }
  bool isOpen() const override { return mixer_ != nullptr; }
  std::string driver() const override { return mixer_ ? "pulled" : ""; }

  // Pulls `seconds` of sound (nothing is pulled while closed). With
  // `handleEvents` false the ends it finds stay queued.
  void pull(double seconds, bool handleEvents = true) {
    pullUntil([] { return false; }, seconds, handleEvents);
  }
  // Pulls block by block until `condition` holds, for at most `seconds` of
  // sound; whether it held.
  bool pullUntil(const std::function<bool()>& condition, double seconds = 10, bool handleEvents = true) {
    auto blocks = static_cast<long>(seconds * Mixer::SampleRate / BlockFrames + 0.5);
    if (handleEvents) QCoreApplication::processEvents();
    while (!condition() && blocks-- > 0) {
      if (mixer_) mixer_->render(buffer_.data(), BlockFrames);
      if (handleEvents) QCoreApplication::processEvents();
    }
    return condition();
  }

 private:
  Mixer* mixer_ = nullptr;
  std::vector<float> buffer_ = std::vector<float>(2 * BlockFrames);
};

struct PulledSound {
  // Files are read on a thread of their own; the tests wait for them, so
  // that a file is open (or not) as soon as Open returns, however busy the
  // machine. A test of the waiting itself sets its own patience.
  PulledSound() { engine.setLoadPatienceMillis(60'000); }

  PulledOutput* output = new PulledOutput;  // owned by the engine
  AudioEngine engine{std::unique_ptr<SoundOutput>(output)};
};

}  // namespace zembrolle::test
