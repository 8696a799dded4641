// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything that sounds, mixed into one stereo stream: MIDI songs through
// the shared synthesizer, tunes rendered from them when the game was built
// and decoded sound clips. Commands come from the
// program's thread, rendering from the audio thread; one lock keeps them
// apart and is held only for short bookkeeping, never for file work.

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "audio/player/MidiSong.h"
#include "audio/player/Synth.h"

namespace zembrolle {

class TuneStream;

class Mixer {
 public:
  static constexpr int SampleRate = 44100;
  static constexpr int SongSlots = 4;  // songs that can be loaded at the same time
  // Synthesizer events take effect at this granularity (1.5 ms), which is
  // also the synthesizer's own block size.
  static constexpr int BlockFrames = 64;
  // A song hands at most this many messages to the synthesizer per block:
  // a file with a million notes at one instant then falls behind its time
  // instead of holding up the sound device and the mixer's lock.
  static constexpr int MostMessagesPerBlock = 16;

  using TrackId = int;
  // Called when a playing track reaches its end, with the session given to
  // `play`. It runs on the rendering thread with the mixer locked, so it
  // must hand the news over and return, without calling the mixer.
  using EndHandler = std::function<void(std::uint64_t session)>;

  // Where a track stands in what it plays.
  struct Place {
    std::int64_t position = 0;
    std::size_t nextMessage = 0;
    bool playing = false;
    // The song plays from its rendition: it started from its start after
    // the rendition was made. After its end the release rings on from
    // `ringing` until a halt, a rewind or its last sample.
    bool fromRendition = false;
    std::int64_t ringing = -1;
    int fadeIn = 0;  // frames left of the fade of a rendered song resumed mid-way
  };
  // Where each track was at one moment of the rendering. An output that
  // queues its sound well ahead of what is heard takes one before each
  // stretch it renders, so that it can render that stretch again when a
  // sound starts or stops meanwhile (rewindTo).
  struct Checkpoint {
    struct TrackMark {
      TrackId id = 0;
      std::uint64_t changes = 0;
      std::uint64_t generation = 0;
      Place place;
    };
    std::int64_t frame = 0;  // frames rendered before it
    std::vector<TrackMark> tracks;
  };

  Mixer() = default;
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  TrackId addTrack(EndHandler onEnd);
  void removeTrack(TrackId id);

  // Songs loaded before a synthesizer exists keep time without sound.
  void installSynth(std::unique_ptr<Synth> synth);
  bool hasSynth() const;

  // Synthesizes a short song once, from its start, on the calling thread (a
  // worker's): whenever it plays from its start afterwards it plays from
  // those samples, so a tune restarted for every item costs no synthesis.
  // The synthesizer is taken for the time it takes; a play or another
  // rendition asked meanwhile waits for it. False, and nothing changed, when the song is longer than
  // `longestSeconds`, has been played or rendered already, or when there is
  // no synthesizer or another song is playing or ringing.
  bool renderSong(TrackId id, int longestSeconds);
  bool isRendered(TrackId id) const;

  struct TimedMessage {
    std::int64_t frame;
    MidiMessage message;
  };
  // A song's messages timed in frames. A crafted song has a million of
  // them: it is timed on the thread that read it, not under the lock.
  struct TimedSong {
    std::vector<TimedMessage> messages;
    std::int64_t length = 0;  // frames
  };
  static TimedSong timeSong(const MidiSong& song);

  // A song's sound from its start, the release of its last notes included
  // (up to a few seconds), as the synthesizer gives it while the song
  // plays: 16-bit interleaved stereo. `slot` is a group of the synthesizer's
  // channels no song plays on meanwhile.
  static std::vector<std::int16_t> synthesize(Synth& synth, int slot, const TimedSong& song);

  // False (and nothing loaded) for an empty song or when every slot is taken.
  bool loadSong(TrackId id, TimedSong song);
  bool loadSong(TrackId id, const MidiSong& song) { return loadSong(id, timeSong(song)); }
  // One channel at SampleRate; false when empty.
  bool loadClip(TrackId id, std::vector<float> samples);
  // A rendered song of `songFrames`, its end reported there as a song's;
  // its release rings on after it, as a synthesized song's would.
  bool loadStream(TrackId id, std::unique_ptr<TuneStream> stream, std::int64_t songFrames);
  void unload(TrackId id);

  void rewind(TrackId id);
  void play(TrackId id, std::uint64_t session);
  void halt(TrackId id);  // stops where it is; play resumes from there

  bool isLoaded(TrackId id) const;
  bool isPlaying(TrackId id) const;
  std::int64_t position(TrackId id) const;  // frames from the start
  std::int64_t length(TrackId id) const;    // frames
  // How many of a song's messages have gone to the synthesizer since its
  // start (counted without a synthesizer too).
  std::size_t messagesPlayed(TrackId id) const;

  bool anyPlaying() const;
  // Something is playing or a note is still ringing out.
  bool busy() const;

  // Overwrites `frames` stereo frames, interleaved left and right.
  void render(float* interleavedStereo, int frames);
  // Frames rendered so far (back to a checkpoint's after rewindTo).
  std::int64_t renderedFrames() const;

  Checkpoint checkpoint() const;
  // The rendering goes back to `mark`, to render again what follows it as
  // it now should sound: a track nobody started, stopped or loaded since
  // goes back to its place then; a track started or restarted since starts
  // at `mark`; a track halted since stops at its place then, where a play
  // resumes it. False, and nothing changed, while the synthesizer sounds
  // (it cannot go back) or when `mark` comes before an end already
  // reported (it would come again). Ends rendered after `mark` are forgotten, to be
  // rendered again if they still come.
  bool rewindTo(const Checkpoint& mark);

  // With ends held, a track's end is reported not when it is rendered but
  // once the output says that frame was heard (releaseEnds); an output
  // that renders far ahead holds them. Letting go of holding releases
  // them all.
  void holdEnds(bool hold);
  void releaseEnds(std::int64_t heardFrame);
  // The frame of the earliest end held, -1 when none is.
  std::int64_t nextHeldEnd() const;

 private:
  // A song's sound from its start, its release included, 16-bit
  // interleaved stereo.
  struct Rendition {
    std::vector<std::int16_t> samples;
    std::int64_t frames = 0;
  };
  struct Song {
    std::vector<TimedMessage> messages;
    int slot = 0;
    std::shared_ptr<const Rendition> rendition;
  };
  using Clip = std::vector<float>;
  struct Streamed {
    std::shared_ptr<TuneStream> stream;  // shared: a type this header need not know the size of
  };
  using Content = std::variant<std::monostate, Song, Clip, Streamed>;

  struct Track : Place {
    TrackId id = 0;
    EndHandler onEnd;
    Content content;
    std::int64_t length = 0;
    std::uint64_t session = 0;
    std::uint64_t generation = 0;  // counts what was loaded on the track
    std::uint64_t changes = 0;  // counts the starts, stops, rewinds and loads
  };
  struct HeldEnd {
    TrackId id = 0;
    std::uint64_t session = 0;
    std::int64_t frame = 0;
  };
  static bool soundsFromRendition(const Track& track) {
    return track.fromRendition && (track.playing || track.ringing >= 0);
  }

  // Detaches the track's content (to be freed outside the lock).
  Content detachLocked(Track& track);
  // The messages of a block, at most MostMessagesPerBlock, from `next`.
  static std::size_t dueMessages(const std::vector<TimedMessage>& messages, std::size_t next, std::int64_t blockEnd);
  void advanceSong(Track& track, Song& song, int frames);
  void mixRendition(Track& track, const Song& song, float* out, int frames);
  // Back from its rendition to the synthesizer, mid-song: the song's
  // instruments and controllers as its messages so far left them.
  void chaseLocked(Track& track, const Song& song);
  void mixClip(Track& track, const Clip& clip, float* out, int frames);
  void mixStream(Track& track, TuneStream& stream, float* out, int frames);
  void finish(Track& track);
  bool synthSoundingLocked() const;
  void releaseEndsLocked(std::int64_t heardFrame);
  Track* find(TrackId id);
  const Track* find(TrackId id) const;

  mutable std::mutex mutex_;
  std::map<TrackId, Track> tracks_;
  std::unique_ptr<Synth> synth_;
  bool synthLent_ = false;  // a rendition is being made with it
  std::condition_variable synthBack_;
  std::array<bool, SongSlots> slotTaken_{};
  std::vector<std::int16_t> streamBlock_ = std::vector<std::int16_t>(2 * BlockFrames);
  TrackId nextId_ = 1;
  std::int64_t rendered_ = 0;
  std::int64_t blockEnd_ = 0;  // the frame the block being mixed ends at
  bool holdEnds_ = false;
  std::int64_t releasedTo_ = 0;  // ends up to this frame were reported
  std::vector<HeldEnd> heldEnds_;
};

}  // namespace zembrolle
