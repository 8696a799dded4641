#include "audio/player/Mixer.h"

#include <algorithm>

namespace zembrolle {

namespace {

constexpr float ClipGain = 0.8f;

std::int64_t framesFromMicros(std::int64_t micros) {
  return (micros * Mixer::SampleRate + 500000) / 1000000;
}

}  // namespace

Mixer::~Mixer() {
  std::lock_guard lock(mutex_);
  for (auto& [id, track] : tracks_) detachLocked(track);
}

Mixer::TrackId Mixer::addTrack(EndHandler onEnd) {
  std::lock_guard lock(mutex_);
  const TrackId id = nextId_++;
  tracks_[id].onEnd = std::move(onEnd);
  return id;
}

void Mixer::removeTrack(TrackId id) {
  Content old;
  std::lock_guard lock(mutex_);
  auto it = tracks_.find(id);
  if (it == tracks_.end()) return;
  old = detachLocked(it->second);
  tracks_.erase(it);
}

void Mixer::installSynth(std::unique_ptr<Synth> synth) {
  std::lock_guard lock(mutex_);
  if (synth_ || !synth) return;
  synth_ = std::move(synth);
  for (auto& [id, track] : tracks_) {
    if (auto* song = std::get_if<Song>(&track.content)) synth_->reset(song->slot);
  }
}

bool Mixer::hasSynth() const {
  std::lock_guard lock(mutex_);
  return synth_ != nullptr;
}

Mixer::Content Mixer::detachLocked(Track& track) {
  if (auto* song = std::get_if<Song>(&track.content)) {
    slotTaken_[static_cast<std::size_t>(song->slot)] = false;
    if (synth_) synth_->reset(song->slot);
  }
  Content old = std::move(track.content);
  track.content = std::monostate{};
  track.position = track.length = 0;
  track.nextMessage = 0;
  track.playing = false;
  return old;
}

bool Mixer::loadSong(TrackId id, MidiSong song) {
  const std::int64_t length = framesFromMicros(song.lengthMicros);
  if (length <= 0) return false;
  Song loaded;
  loaded.messages.reserve(song.messages.size());
  for (const MidiMessage& m : song.messages) loaded.messages.push_back({framesFromMicros(m.micros), m});

  Content old;
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track) return false;
  old = detachLocked(*track);
  auto free = std::find(slotTaken_.begin(), slotTaken_.end(), false);
  if (free == slotTaken_.end()) return false;
  *free = true;
  loaded.slot = static_cast<int>(free - slotTaken_.begin());
  if (synth_) synth_->reset(loaded.slot);
  track->content = std::move(loaded);
  track->length = length;
  return true;
}

bool Mixer::loadClip(TrackId id, std::vector<float> samples) {
  if (samples.empty()) return false;
  Content old;
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track) return false;
  old = detachLocked(*track);
  track->length = static_cast<std::int64_t>(samples.size());
  track->content = std::move(samples);
  return true;
}

void Mixer::unload(TrackId id) {
  Content old;
  std::lock_guard lock(mutex_);
  if (Track* track = find(id)) old = detachLocked(*track);
}

void Mixer::rewind(TrackId id) {
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track) return;
  track->position = 0;
  track->nextMessage = 0;
  // Instruments and controllers go back to where the song expects them.
  if (auto* song = std::get_if<Song>(&track->content); song && synth_) synth_->reset(song->slot);
}

void Mixer::play(TrackId id, std::uint64_t session) {
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track || std::holds_alternative<std::monostate>(track->content)) return;
  track->playing = true;
  track->session = session;
}

void Mixer::halt(TrackId id) {
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track) return;
  track->playing = false;
  if (auto* song = std::get_if<Song>(&track->content); song && synth_) synth_->silence(song->slot);
}

bool Mixer::isLoaded(TrackId id) const {
  std::lock_guard lock(mutex_);
  const Track* track = find(id);
  return track && !std::holds_alternative<std::monostate>(track->content);
}

bool Mixer::isPlaying(TrackId id) const {
  std::lock_guard lock(mutex_);
  const Track* track = find(id);
  return track && track->playing;
}

std::int64_t Mixer::position(TrackId id) const {
  std::lock_guard lock(mutex_);
  const Track* track = find(id);
  return track ? track->position : 0;
}

std::int64_t Mixer::length(TrackId id) const {
  std::lock_guard lock(mutex_);
  const Track* track = find(id);
  return track ? track->length : 0;
}

std::size_t Mixer::messagesPlayed(TrackId id) const {
  std::lock_guard lock(mutex_);
  const Track* track = find(id);
  return track ? track->nextMessage : 0;
}

bool Mixer::anyPlaying() const {
  std::lock_guard lock(mutex_);
  return std::any_of(tracks_.begin(), tracks_.end(), [](const auto& entry) { return entry.second.playing; });
}

bool Mixer::busy() const {
  if (anyPlaying()) return true;
  std::lock_guard lock(mutex_);
  return synth_ && synth_->sounding();
}

void Mixer::render(float* interleavedStereo, int frames) {
  std::lock_guard lock(mutex_);
  std::fill_n(interleavedStereo, static_cast<std::size_t>(frames) * 2, 0.0f);

  bool songPlaying = false;
  bool clipPlaying = false;
  for (const auto& [id, track] : tracks_) {
    if (!track.playing) continue;
    if (std::holds_alternative<Song>(track.content)) songPlaying = true;
    if (std::holds_alternative<Clip>(track.content)) clipPlaying = true;
  }
  // Nothing to play and nothing ringing: the buffer stays silent for free.
  const bool synthActive = synth_ && (songPlaying || synth_->sounding());
  if (!songPlaying && !clipPlaying && !synthActive) return;

  for (int done = 0; done < frames; done += BlockFrames) {
    const int n = std::min(BlockFrames, frames - done);
    float* out = interleavedStereo + static_cast<std::ptrdiff_t>(done) * 2;
    for (auto& [id, track] : tracks_) {
      if (auto* song = std::get_if<Song>(&track.content); song && track.playing) {
        advanceSong(track, *song, n);
      }
    }
    if (synthActive) synth_->render(out, n);
    for (auto& [id, track] : tracks_) {
      if (auto* clip = std::get_if<Clip>(&track.content); clip && track.playing) {
        mixClip(track, *clip, out, n);
      }
    }
  }
  for (int i = 0; i < frames * 2; ++i) {
    interleavedStereo[i] = std::clamp(interleavedStereo[i], -1.0f, 1.0f);
  }
}

void Mixer::advanceSong(Track& track, Song& song, int frames) {
  const std::int64_t blockEnd = track.position + frames;
  const std::size_t last = std::min(song.messages.size(), track.nextMessage + MostMessagesPerBlock);
  while (track.nextMessage < last && song.messages[track.nextMessage].frame < blockEnd) {
    if (synth_) synth_->send(song.slot, song.messages[track.nextMessage].message);
    ++track.nextMessage;
  }
  track.position = blockEnd;
  // The song ends with its last event; the notes' release is left to ring.
  if (track.position >= track.length) finish(track);
}

void Mixer::mixClip(Track& track, const Clip& clip, float* out, int frames) {
  const auto count = static_cast<int>(std::min<std::int64_t>(frames, track.length - track.position));
  const float* source = clip.data() + track.position;
  for (int i = 0; i < count; ++i) {
    const float sample = source[i] * ClipGain;
    out[2 * i] += sample;
    out[2 * i + 1] += sample;
  }
  track.position += count;
  if (track.position >= track.length) finish(track);
}

void Mixer::finish(Track& track) {
  track.position = track.length;
  track.playing = false;
  if (track.onEnd) track.onEnd(track.session);
}

Mixer::Track* Mixer::find(TrackId id) {
  auto it = tracks_.find(id);
  return it == tracks_.end() ? nullptr : &it->second;
}

const Mixer::Track* Mixer::find(TrackId id) const {
  auto it = tracks_.find(id);
  return it == tracks_.end() ? nullptr : &it->second;
}

}  // namespace zembrolle
