// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the media players share: the mixer, the synthesizer and the sound
// output. Whoever makes the players makes the engine first and gives it to
// each of them; it must outlive them. Nothing heavy happens before it is needed: the soundfont is read
// when the first song is opened, the device opened when something plays, and
// the device is closed again after a few idle seconds, so a silent game
// costs no processor time. Used from the program's thread only.

#include <QTimer>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "audio/player/Mixer.h"
#include "audio/player/SoundOutput.h"

namespace zembrolle {

class AudioEngine {
 public:
  // Plays through the sound device.
  AudioEngine();
  // Plays through `output` (a test's, which it drives itself).
  explicit AudioEngine(std::unique_ptr<SoundOutput> output);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  Mixer& mixer() { return mixer_; }

  // Loads the soundfont the first time; false when there is none (songs
  // then play silently, keeping their time).
  bool prepareSynth();
  // A short song just loaded on `track` is synthesized once beside the
  // program's other work, to be played from its samples afterwards.
  void renderAhead(Mixer::TrackId track);
  // Songs up to this long are rendered: the falling tune, restarted for
  // every item, but not the music, which would take megabytes.
  static constexpr int LongestRenderedSeconds = 15;

  // Opens the device before something starts playing.
  void startOutput();
  // After every change of what plays: arms the idle close when all is quiet.
  void checkIdle();

  std::string outputDriver() const { return output_->driver(); }
  bool outputOpen() const { return output_->isOpen(); }

  static constexpr int IdleCloseMillis = 5000;
  // How long all must be quiet before the device is closed.
  void setIdleCloseMillis(int millis) { idleTimer_.setInterval(millis); }

 private:
  Mixer mixer_;
  std::unique_ptr<SoundOutput> output_;  // after the mixer: the output closes first
  bool synthTried_ = false;
  QTimer idleTimer_;
  std::vector<std::future<bool>> renders_;  // waited for before the mixer goes
};

}  // namespace zembrolle
