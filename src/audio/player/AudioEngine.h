#pragma once
// What the media players share: the mixer, the synthesizer and the sound
// device. It is made when the first player is created and goes with the
// last one. Nothing heavy happens before it is needed: the soundfont is read
// when the first song is opened, the device opened when something plays, and
// the device is closed again after a few idle seconds, so a silent game
// costs no processor time. Used from the program's thread only.

#include <QTimer>

#include <memory>
#include <string>

#include "audio/player/AudioOutput.h"
#include "audio/player/Mixer.h"

namespace zembrolle {

class AudioEngine {
 public:
  static std::shared_ptr<AudioEngine> shared();

  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  Mixer& mixer() { return mixer_; }

  // Loads the soundfont the first time; false when there is none (songs
  // then play silently, keeping their time).
  bool prepareSynth();
  // Opens the device before something starts playing.
  void startOutput();
  // After every change of what plays: arms the idle close when all is quiet.
  void checkIdle();

  std::string outputDriver() const { return output_.driver(); }
  bool outputOpen() const { return output_.isOpen(); }

  static constexpr int IdleCloseMillis = 5000;
  // How long all must be quiet before the device is closed.
  void setIdleCloseMillis(int millis) { idleTimer_.setInterval(millis); }

 private:
  Mixer mixer_;
  AudioOutput output_{mixer_};  // after the mixer: the device closes first
  bool synthTried_ = false;
  QTimer idleTimer_;
};

}  // namespace zembrolle
