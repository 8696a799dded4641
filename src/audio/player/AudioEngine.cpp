#include "audio/player/AudioEngine.h"

#include "audio/player/AudioOutput.h"
#include "audio/player/Synth.h"

namespace zembrolle {

AudioEngine::AudioEngine() : AudioEngine(std::make_unique<AudioOutput>()) {}

AudioEngine::AudioEngine(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {
  idleTimer_.setSingleShot(true);
  idleTimer_.setInterval(IdleCloseMillis);
  QObject::connect(&idleTimer_, &QTimer::timeout, [this] {
    if (mixer_.busy()) {
      idleTimer_.start();  // a note is still ringing out
    } else {
      output_->close();
    }
  });
}

AudioEngine::~AudioEngine() { output_->close(); }

bool AudioEngine::prepareSynth() {
  if (!synthTried_) {
    synthTried_ = true;
    if (auto path = findSoundFont()) mixer_.installSynth(Synth::load(*path, Mixer::SampleRate, Mixer::SongSlots));
  }
  return mixer_.hasSynth();
}

void AudioEngine::startOutput() {
  idleTimer_.stop();
  output_->open(mixer_);
}

void AudioEngine::checkIdle() {
  if (!output_->isOpen()) return;
  if (mixer_.anyPlaying()) {
    idleTimer_.stop();
  } else if (!idleTimer_.isActive()) {
    idleTimer_.start();
  }
}

}  // namespace zembrolle
