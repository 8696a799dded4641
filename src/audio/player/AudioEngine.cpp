// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/AudioEngine.h"

#include "audio/player/SoundDevice.h"
#include "audio/player/Synth.h"
#include "shared/Trace.h"

#include <chrono>

namespace zembrolle {

AudioEngine::AudioEngine() : AudioEngine(std::make_unique<SoundDevice>()) {}

AudioEngine::AudioEngine(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {
  idleTimer_.setSingleShot(true);
  idleTimer_.setInterval(IdleCloseMillis);
  // The single-shot timer closes the output only once the mixer is no longer busy; otherwise it
  // waits one more interval.
  QObject::connect(&idleTimer_, &QTimer::timeout, [this] {
    if (mixer_.busy()) {
      idleTimer_.start();  // a note is still ringing out
    } else {
      output_->close();
    }
  });
}

AudioEngine::~AudioEngine() {
  // The render threads and the soundfont loader both use `mixer_`, so they must finish before the
  // members are destroyed.
  for (auto& render : renders_) render.wait();
  if (synthLoading_.valid()) synthLoading_.wait();
  output_->close();
}

void AudioEngine::renderAhead(Mixer::TrackId track) {
  // Nothing is rendered until prepareSynth() has started loading; without a synthesizer there
  // would be nothing to render with.
  if (!synthLoading_.valid()) return;
  // Finished renders are pruned here so the vector does not grow with every song opened.
  std::erase_if(renders_, [](const std::future<bool>& render) {
    return render.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // Each render waits for the synthesizer on its own thread, through a copy of the shared future,
  // so this call returns at once.
  renders_.push_back(std::async(std::launch::async, [this, track, synth = synthLoading_] {
    synth.wait();
    return mixer_.renderSong(track, LongestRenderedSeconds);
  }));
}

void AudioEngine::prepareSynth() {
  if (!synthLoading_.valid()) {
    // Only for a MIDI file without its rendition: a school's own tune.
    ZB_TRACE("synth loading");
    // The mixer takes the synthesizer under its lock, whenever it comes.
    synthLoading_ = std::async(std::launch::async, [this] {
                      // When no soundfont is found, no synthesizer is installed, but the future
                      // still becomes ready, so waiting renders go on.
                      if (auto path = findSoundFont()) {
                        mixer_.installSynth(Synth::load(*path, Mixer::SampleRate, Mixer::SongSlots));
                      }
                    }).share();
  }
  // Every call waits at most `loadPatienceMillis_` (40 ms by default), including later calls while
  // the first load is still running.
  synthLoading_.wait_for(std::chrono::milliseconds(loadPatienceMillis_));
}

void AudioEngine::startOutput() {
  // Stopping the timer first keeps a pending idle close from shutting the device that is just
  // being opened.
  idleTimer_.stop();
  output_->open(mixer_);
}

void AudioEngine::checkIdle() {
  // A closed output has no queue to redo and nothing to close.
  if (!output_->isOpen()) return;
  output_->soundChanged();
  if (mixer_.anyPlaying()) {
    idleTimer_.stop();
  } else if (!idleTimer_.isActive()) {
    idleTimer_.start();
  }
}

}  // namespace zembrolle
