#include "audio/player/AudioEngine.h"

#include "audio/player/Synth.h"

namespace zembrolle {

std::shared_ptr<AudioEngine> AudioEngine::shared() {
  static std::weak_ptr<AudioEngine> instance;
  auto engine = instance.lock();
  if (!engine) {
    engine = std::make_shared<AudioEngine>();
    instance = engine;
  }
  return engine;
}

AudioEngine::AudioEngine() {
  idleTimer_.setSingleShot(true);
  idleTimer_.setInterval(IdleCloseMillis);
  QObject::connect(&idleTimer_, &QTimer::timeout, [this] {
    if (mixer_.busy()) {
      idleTimer_.start();  // a note is still ringing out
    } else {
      output_.close();
    }
  });
}

AudioEngine::~AudioEngine() { output_.close(); }

bool AudioEngine::prepareSynth() {
  if (!synthTried_) {
    synthTried_ = true;
    if (auto path = findSoundFont()) mixer_.installSynth(Synth::load(*path, Mixer::SampleRate, Mixer::SongSlots));
  }
  return mixer_.hasSynth();
}

void AudioEngine::startOutput() {
  idleTimer_.stop();
  output_.open();
}

void AudioEngine::checkIdle() {
  if (!output_.isOpen()) return;
  if (mixer_.anyPlaying()) {
    idleTimer_.stop();
  } else if (!idleTimer_.isActive()) {
    idleTimer_.start();
  }
}

}  // namespace zembrolle
