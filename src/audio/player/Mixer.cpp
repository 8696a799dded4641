// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <new>

#include "audio/player/TuneStream.h"

namespace zembrolle {

namespace {

// Clips are mixed at this fraction of their level, added equally to both channels.
constexpr float ClipGain = 0.8f;
// A rendition keeps the release of the last notes up to this long after
// the song's end; a note still sounding then is cut.
constexpr std::int64_t LongestRelease = 5 * Mixer::SampleRate;
// Maps floats in -1..1 to 16-bit samples and back again.
constexpr float SampleScale = 32767.0f;
// A rendered song resumed mid-way rises over this long (10 ms): started
// mid-wave it would click, where the synthesizer starts its next notes.
constexpr int FadeInFrames = Mixer::SampleRate / 100;

// Clamped before scaling, so -2.0 gives -32767 and never wraps around.
std::int16_t toSample(float value) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * SampleScale));
}

// Adding half a million before the integer division rounds micros × SampleRate / 1e6 to the
// nearest frame, half up.
std::int64_t framesFromMicros(std::int64_t micros) {
  return (micros * Mixer::SampleRate + 500000) / 1000000;
}

}  // namespace

// Every track is detached under the lock, which frees its synthesizer slot and resets that slot.
Mixer::~Mixer() {
  std::lock_guard lock(mutex_);
  for (auto& [id, track] : tracks_) detachLocked(track);
}

// Ids only grow, so an id is never handed out twice.
Mixer::TrackId Mixer::addTrack(EndHandler onEnd) {
  std::lock_guard lock(mutex_);
  const TrackId id = nextId_++;
  Track& track = tracks_[id];
  track.id = id;
  track.onEnd = std::move(onEnd);
  return id;
}

// `old` is declared before the lock, so the detached content is destroyed after the mutex is
// released. Freeing it never holds up render, which takes the same mutex.
void Mixer::removeTrack(TrackId id) {
  Content old;
  std::lock_guard lock(mutex_);
  auto it = tracks_.find(id);
  if (it == tracks_.end()) return;
  old = detachLocked(it->second);
  tracks_.erase(it);
}

// Only the first non-null synthesizer is taken, and none while one is lent out. Each slot that a
// loaded song holds is reset on the new synthesizer.
void Mixer::installSynth(std::unique_ptr<Synth> synth) {
  std::lock_guard lock(mutex_);
  if (synth_ || synthLent_ || !synth) return;
  synth_ = std::move(synth);
  for (auto& [id, track] : tracks_) {
    if (auto* song = std::get_if<Song>(&track.content)) synth_->reset(song->slot);
  }
}

bool Mixer::hasSynth() const {
  std::lock_guard lock(mutex_);
  return synth_ != nullptr || synthLent_;
}

// Works in three steps: under the lock it takes the synthesizer away; it renders without the lock;
// then under the lock it gives the synthesizer back. False if the song could not be rendered or
// the result no longer fits the track.
bool Mixer::renderSong(TrackId id, int longestSeconds) {
  std::unique_ptr<Synth> synth;
  TimedSong song;
  int slot = 0;
  std::uint64_t generation = 0;
  {
    // One rendition at a time: a second waits for the synthesizer as a play does.
    std::unique_lock lock(mutex_);
    synthBack_.wait(lock, [this] { return !synthLent_; });
    Track* track = find(id);
    const Song* loaded = track ? std::get_if<Song>(&track->content) : nullptr;
    if (!loaded || loaded->rendition || track->position != 0 || !synth_) return false;
    // A longestSeconds of 60, for example, allows at most 60 × SampleRate frames.
    if (track->length > std::int64_t{longestSeconds} * SampleRate) return false;
    // The synthesizer renders every song at once: it must be free.
    for (const auto& [other, t] : tracks_) {
      // Refused while any song plays or rings, because those notes would sound in the rendition.
      if (std::holds_alternative<Song>(t.content) && (t.playing || t.ringing >= 0)) return false;
    }
    if (synth_->sounding()) return false;
    song.messages = loaded->messages;
    song.length = track->length;
    slot = loaded->slot;
    generation = track->generation;
    // While lent, synth_ is null, so code that sends to the synthesizer under the lock skips it.
    // synthLent_ makes play and renderSong wait, and keeps hasSynth true.
    synth = std::move(synth_);
    synthLent_ = true;
  }
  std::shared_ptr<Rendition> rendition;
  // Runs without the mutex, so render keeps mixing clips and streams in the meantime.
  try {
    rendition = std::make_shared<Rendition>();
    rendition->samples = synthesize(*synth, slot, song);
    rendition->frames = static_cast<std::int64_t>(rendition->samples.size() / 2);
  } catch (const std::bad_alloc&) {
    rendition = nullptr;  // without the memory for it the song is synthesized as it plays
  }
  bool kept = false;
  {
    std::lock_guard lock(mutex_);
    // Songs loaded or rewound meanwhile start from power-on; none played
    // (a play waits) and nothing was sounding.
    for (const auto& [other, t] : tracks_) {
      if (const auto* s = std::get_if<Song>(&t.content); s && t.position == 0) synth->reset(s->slot);
    }
    synth_ = std::move(synth);
    synthLent_ = false;
    Track* track = find(id);
    // A changed generation means the track was unloaded or reloaded meanwhile, and a non-zero
    // position means it has started playing. In either case the rendition is dropped.
    if (rendition && track && track->generation == generation && track->position == 0) {
      std::get<Song>(track->content).rendition = std::move(rendition);
      kept = true;
    }
  }
  // Wakes the play and renderSong calls that were waiting for the synthesizer.
  synthBack_.notify_all();
  return kept;
}

bool Mixer::isRendered(TrackId id) const {
  std::lock_guard lock(mutex_);
  const Track* track = find(id);
  const Song* song = track ? std::get_if<Song>(&track->content) : nullptr;
  return song && song->rendition;
}

std::vector<std::int16_t> Mixer::synthesize(Synth& synth, int slot, const TimedSong& song) {
  // Block by block as a play does, messages and all, so the samples are the
  // ones the synthesizer would give while the song plays.
  std::vector<std::int16_t> samples;
  // Room for the longest release at once: growing the samples would copy
  // them, and for a moment hold them twice. The pages of the room the
  // release does not take are never touched, so they cost no memory.
  samples.reserve(static_cast<std::size_t>(song.length + LongestRelease) * 2);
  // Interleaved stereo: two floats per frame.
  std::vector<float> block(2 * BlockFrames);
  synth.reset(slot);
  std::size_t next = 0;
  std::int64_t position = 0;
  // Messages are sent while the song lasts. After that, rendering goes on until nothing sounds or
  // LongestRelease has passed, so a rendition is always a whole number of blocks.
  while (position < song.length + LongestRelease) {
    const std::int64_t blockEnd = position + BlockFrames;
    if (position < song.length) {
      for (const std::size_t due = dueMessages(song.messages, next, blockEnd); next < due; ++next) {
        synth.send(slot, song.messages[next].message);
      }
    } else if (!synth.sounding()) {
      break;
    }
    synth.render(block.data(), BlockFrames);
    for (float value : block) samples.push_back(toSample(value));
    position = blockEnd;
  }
  // The slot is left at power-on for whatever plays next.
  synth.reset(slot);
  return samples;
}

// Bumping generation makes a pending renderSong discard its result and stops rewindTo from
// treating new content as old. The old content is handed back so the caller can destroy it after
// unlocking.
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
  track.fromRendition = false;
  track.ringing = -1;
  track.fadeIn = 0;
  ++track.generation;
  ++track.changes;
  return old;
}

Mixer::TimedSong Mixer::timeSong(const MidiSong& song) {
  TimedSong timed;
  timed.length = framesFromMicros(song.lengthMicros);
  timed.messages.reserve(song.messages.size());
  for (const MidiMessage& m : song.messages) timed.messages.push_back({framesFromMicros(m.micros), m});
  return timed;
}

bool Mixer::loadSong(TrackId id, TimedSong song) {
  const std::int64_t length = song.length;
  // A song of no length is refused before the track is touched.
  if (length <= 0) return false;
  Song loaded;
  loaded.messages = std::move(song.messages);

  Content old;
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track) return false;
  old = detachLocked(*track);
  // Takes the lowest free slot. When none is left, the track stays empty, since its old content is
  // already detached.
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
  // A clip is mono, so its length in frames is its number of samples.
  track->length = static_cast<std::int64_t>(samples.size());
  track->content = std::move(samples);
  return true;
}

bool Mixer::loadStream(TrackId id, std::unique_ptr<TuneStream> stream, std::int64_t songFrames) {
  if (!stream || songFrames <= 0) return false;
  Content old;
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track) return false;
  old = detachLocked(*track);
  track->length = songFrames;
  track->content = Streamed{std::move(stream)};
  return true;
}

void Mixer::unload(TrackId id) {
  Content old;
  std::lock_guard lock(mutex_);
  if (Track* track = find(id)) old = detachLocked(*track);
}

// The next play chooses again between the rendition and the synthesizer, since fromRendition is
// cleared.
void Mixer::rewind(TrackId id) {
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track) return;
  track->position = 0;
  track->nextMessage = 0;
  track->fromRendition = false;
  track->ringing = -1;
  track->fadeIn = 0;
  ++track->changes;
  // The stream is told that its next read starts at frame 0.
  if (auto* streamed = std::get_if<Streamed>(&track->content)) streamed->stream->expect(0);
  // Instruments and controllers go back to where the song expects them.
  if (auto* song = std::get_if<Song>(&track->content); song && synth_) synth_->reset(song->slot);
}

void Mixer::play(TrackId id, std::uint64_t session) {
  std::unique_lock lock(mutex_);
  // Waits while renderSong holds the synthesizer.
  synthBack_.wait(lock, [this] { return !synthLent_; });
  Track* track = find(id);
  if (!track || std::holds_alternative<std::monostate>(track->content)) return;
  if (auto* song = std::get_if<Song>(&track->content); song && !track->playing) {
    // A song started from its beginning plays from its rendition. One resumed after being halted
    // mid-rendition goes on through the synthesizer, set up by chaseLocked.
    if (song->rendition && track->position == 0) {
      track->fromRendition = true;
    } else if (track->fromRendition) {
      chaseLocked(*track, *song);
    }
  }
  // Only a stream resumed strictly inside the song fades in; a start from 0 does not.
  if (std::holds_alternative<Streamed>(track->content) && !track->playing && track->position > 0 &&
      track->position < track->length) {
    track->fadeIn = FadeInFrames;
  }
  // changes counts only a real start; a Play while already playing does not count.
  if (!track->playing) ++track->changes;
  track->playing = true;
  // The session is handed back with the end report, so the caller can tell which command it
  // belongs to.
  track->session = session;
}

// Resends each message already played except note-offs and note-ons. If a program change is
// message 3 and nextMessage is 10, the program change is sent again.
void Mixer::chaseLocked(Track& track, const Song& song) {
  track.fromRendition = false;
  if (!synth_) return;
  // As a halt leaves a synthesized song: no note sounding, everything else
  // as the messages so far set it.
  synth_->reset(song.slot);
  for (std::size_t i = 0; i < track.nextMessage; ++i) {
    const MidiMessage& m = song.messages[i].message;
    const int kind = m.status & 0xF0;
    if (kind != 0x80 && kind != 0x90) synth_->send(song.slot, m);
  }
}

void Mixer::halt(TrackId id) {
  std::lock_guard lock(mutex_);
  Track* track = find(id);
  if (!track) return;
  if (track->playing || track->ringing >= 0) ++track->changes;
  track->playing = false;
  track->ringing = -1;
  // silence rather than reset: notes stop, but controllers and programs stay, so a later play goes
  // on with the same sound.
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

// Unlike anyPlaying, this also counts tracks still ringing and notes the synthesizer still sounds.
bool Mixer::busy() const {
  std::lock_guard lock(mutex_);
  for (const auto& [id, track] : tracks_) {
    if (track.playing || track.ringing >= 0) return true;
  }
  return synth_ && synth_->sounding();
}

void Mixer::render(float* interleavedStereo, int frames) {
  std::lock_guard lock(mutex_);
  std::fill_n(interleavedStereo, static_cast<std::size_t>(frames) * 2, 0.0f);
  bool synthesizing = false;  // a song plays through the synthesizer
  bool samples = false;       // a clip, a rendition or a rendered tune plays or rings
  for (const auto& [id, track] : tracks_) {
    if (std::holds_alternative<Song>(track.content)) {
      if (track.playing && !track.fromRendition) synthesizing = true;
      if (soundsFromRendition(track)) samples = true;
    } else if (track.playing || track.ringing >= 0) {
      samples = true;
    }
  }
  // Nothing to play and nothing ringing: the buffer stays silent for free.
  const bool synthActive = synth_ && (synthesizing || synth_->sounding());
  // rendered_ advances even when the buffer stays silent, so it counts every frame asked for.
  const std::int64_t start = std::exchange(rendered_, rendered_ + frames);
  if (!samples && !synthesizing && !synthActive) return;
  for (int done = 0; done < frames; done += BlockFrames) {
    // The last block takes whatever is left of `frames`.
    const int n = std::min(BlockFrames, frames - done);
    // Kept so that an end found in this block is held with the frame where the block ends.
    blockEnd_ = start + done + n;
    float* out = interleavedStereo + static_cast<std::ptrdiff_t>(done) * 2;
    // Each song's messages reach the synthesizer before it renders the same block, so a note
    // starts within the block it is due in.
    for (auto& [id, track] : tracks_) {
      if (auto* song = std::get_if<Song>(&track.content); song && track.playing && !track.fromRendition) {
        advanceSong(track, *song, n);
      }
    }
    if (synthActive) synth_->render(out, n);
    for (auto& [id, track] : tracks_) {
      if (auto* clip = std::get_if<Clip>(&track.content); clip && track.playing) {
        mixClip(track, *clip, out, n);
      } else if (auto* song = std::get_if<Song>(&track.content); song && soundsFromRendition(track)) {
        mixRendition(track, *song, out, n);
      } else if (auto* streamed = std::get_if<Streamed>(&track.content);
                 streamed && (track.playing || track.ringing >= 0)) {
        mixStream(track, *streamed->stream, out, n);
      }
    }
  }
  // Several tracks added together can exceed full scale, so the sum is clamped.
  for (int i = 0; i < frames * 2; ++i) {
    interleavedStereo[i] = std::clamp(interleavedStereo[i], -1.0f, 1.0f);
  }
}

// Moves past the messages due before blockEnd, at most MostMessagesPerBlock of them; any others
// stay for the next block.
std::size_t Mixer::dueMessages(const std::vector<TimedMessage>& messages, std::size_t next, std::int64_t blockEnd) {
  const std::size_t last = std::min(messages.size(), next + MostMessagesPerBlock);
  while (next < last && messages[next].frame < blockEnd) ++next;
  return next;
}

void Mixer::advanceSong(Track& track, Song& song, int frames) {
  const std::int64_t blockEnd = track.position + frames;
  for (const std::size_t due = dueMessages(song.messages, track.nextMessage, blockEnd); track.nextMessage < due;
       ++track.nextMessage) {
    if (synth_) synth_->send(song.slot, song.messages[track.nextMessage].message);
  }
  // The position moves a whole block, so it can pass the length; finish brings it back to the
  // length.
  track.position = blockEnd;
  // The song ends with its last event; the notes' release is left to ring.
  if (track.position >= track.length) finish(track);
}

void Mixer::mixRendition(Track& track, const Song& song, float* out, int frames) {
  const Rendition& rendition = *song.rendition;
  std::int64_t from = 0;
  // While playing, messages are only counted, never sent, so nextMessage matches what a
  // synthesized play would have reached if the song is later chased.
  if (track.playing) {
    // The messages are counted as a synthesized play counts them.
    from = track.position;
    const std::int64_t blockEnd = track.position + frames;
    track.nextMessage = dueMessages(song.messages, track.nextMessage, blockEnd);
    track.position = blockEnd;
    if (track.position >= track.length) {
      finish(track);
      // Past the song's end, the rendition's release goes on from this frame as ringing.
      track.ringing = blockEnd;
    }
  } else {
    from = track.ringing;
    track.ringing += frames;
  }
  // Ringing stops once it passes the rendition's last frame: with 1000 frames, ringing 1024
  // becomes -1.
  if (track.ringing >= rendition.frames) track.ringing = -1;
  // Past the end of the rendition nothing is added, since the count is clamped to 0.
  const auto count = static_cast<int>(std::clamp<std::int64_t>(rendition.frames - from, 0, frames));
  const std::int16_t* source = rendition.samples.data() + from * 2;
  for (int i = 0; i < 2 * count; ++i) out[i] += static_cast<float>(source[i]) / SampleScale;
}

void Mixer::mixClip(Track& track, const Clip& clip, float* out, int frames) {
  // The last block of a clip may be shorter than `frames`.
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

void Mixer::mixStream(Track& track, TuneStream& stream, float* out, int frames) {
  // As a rendition plays: the song up to its end, then its release.
  std::int64_t from = 0;
  if (track.playing) {
    from = track.position;
    track.position += frames;
    if (track.position >= track.length) {
      const std::int64_t blockEnd = track.position;
      finish(track);
      track.ringing = blockEnd;
    }
  } else {
    from = track.ringing;
    track.ringing += frames;
  }
  // Ringing stops once it passes the last frame of the stream.
  if (track.ringing >= stream.frames()) track.ringing = -1;
  stream.read(from, streamBlock_.data(), frames);
  for (int i = 0; i < frames; ++i) {
    float gain = 1.0f / SampleScale;
    // The gain rises linearly from 0: the first frame after a resume is silent, and the frame
    // half-way through FadeInFrames is at half level.
    if (track.fadeIn > 0) gain *= 1.0f - static_cast<float>(track.fadeIn--) / FadeInFrames;
    out[2 * i] += static_cast<float>(streamBlock_[2 * i]) * gain;
    out[2 * i + 1] += static_cast<float>(streamBlock_[2 * i + 1]) * gain;
  }
}

void Mixer::finish(Track& track) {
  // The position is set to the length, so a block that ran past the end never reports more than
  // the length.
  track.position = track.length;
  track.playing = false;
  // While ends are held, they wait with the frame where this block ends. Otherwise onEnd runs at
  // once, with the mutex still held.
  if (holdEnds_) {
    heldEnds_.push_back({track.id, track.session, blockEnd_});
  } else if (track.onEnd) {
    track.onEnd(track.session);
  }
}

std::int64_t Mixer::renderedFrames() const {
  std::lock_guard lock(mutex_);
  return rendered_;
}

// Same test as render's synthActive, for the moments render is not running.
bool Mixer::synthSoundingLocked() const {
  if (!synth_) return false;
  for (const auto& [id, track] : tracks_) {
    if (std::holds_alternative<Song>(track.content) && track.playing && !track.fromRendition) return true;
  }
  return synth_->sounding();
}

Mixer::Checkpoint Mixer::checkpoint() const {
  std::lock_guard lock(mutex_);
  Checkpoint mark;
  mark.frame = rendered_;
  mark.tracks.reserve(tracks_.size());
  // Each track's full place is copied, with its counters, so rewindTo can tell whether the track
  // changed since.
  for (const auto& [id, track] : tracks_) mark.tracks.push_back({id, track.changes, track.generation, track});
  return mark;
}

bool Mixer::rewindTo(const Checkpoint& mark) {
  std::lock_guard lock(mutex_);
  // Refused for a mark ahead of the frames rendered, or one before frames whose ends were already
  // released. Also refused while the synthesizer sounds, since its state cannot be taken back.
  if (mark.frame > rendered_ || mark.frame < releasedTo_ || synthSoundingLocked()) return false;
  for (const Checkpoint::TrackMark& was : mark.tracks) {
    Track* track = find(was.id);
    if (!track) continue;
    Place& place = *track;
    // A track with no command since the mark gets back its whole place.
    if (track->changes == was.changes) {
      place = was.place;
    } else if (!track->playing && track->ringing < 0 && was.place.playing && track->generation == was.generation &&
               track->position >= was.place.position) {
      // Halted since the mark, with the same thing loaded: it stops where
      // it was then, so a play resumes it where it was last heard.
      place = was.place;
      place.playing = false;
      place.ringing = -1;
      place.fadeIn = 0;
    }
    if (auto* streamed = std::get_if<Streamed>(&track->content)) {
      // The stream is told the frame it will next read: the position while playing or idle, the
      // ringing frame during a release.
      streamed->stream->expect(track->playing || track->ringing < 0 ? track->position : track->ringing);
    }
  }
  // Ends found after the mark are dropped; rendering those frames again finds them again.
  std::erase_if(heldEnds_, [&](const HeldEnd& end) { return end.frame > mark.frame; });
  rendered_ = mark.frame;
  return true;
}

void Mixer::holdEnds(bool hold) {
  std::lock_guard lock(mutex_);
  holdEnds_ = hold;
  // Ends of frames already rendered count as released, and rewindTo will not go back before them.
  if (hold) {
    releasedTo_ = rendered_;
  } else {
    // Ending the hold reports every held end up to the frames rendered.
    releaseEndsLocked(rendered_);
  }
}

void Mixer::releaseEnds(std::int64_t heardFrame) {
  std::lock_guard lock(mutex_);
  releaseEndsLocked(heardFrame);
}

std::int64_t Mixer::nextHeldEnd() const {
  std::lock_guard lock(mutex_);
  // -1 when no end is held.
  std::int64_t next = -1;
  for (const HeldEnd& end : heldEnds_) {
    if (next < 0 || end.frame < next) next = end.frame;
  }
  return next;
}

void Mixer::releaseEndsLocked(std::int64_t heardFrame) {
  // Never moves back, even if an earlier frame is given.
  releasedTo_ = std::max(releasedTo_, heardFrame);
  std::size_t kept = 0;
  // Compacts the list in place. Later ends keep their order; due ends are reported, unless their
  // track is gone, in which case they are dropped.
  for (const HeldEnd& end : heldEnds_) {
    if (end.frame > heardFrame) {
      heldEnds_[kept++] = end;
    } else if (Track* track = find(end.id); track && track->onEnd) {
      track->onEnd(end.session);
    }
  }
  heldEnds_.resize(kept);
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
