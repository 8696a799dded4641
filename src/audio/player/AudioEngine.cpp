// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/AudioEngine.h"

#include "audio/player/AudioOutput.h"
#include "audio/player/Synth.h"

#include <chrono>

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

AudioEngine::~AudioEngine() {
  for (auto& render : renders_) render.wait();
  output_->close();
}

void AudioEngine::renderAhead(Mixer::TrackId track) {
  if (!mixer_.hasSynth()) return;
  std::erase_if(renders_, [](const std::future<bool>& render) {
    return render.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  renders_.push_back(std::async(std::launch::async, [this, track] {
    return mixer_.renderSong(track, LongestRenderedSeconds);
  }));
}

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
