#pragma once
// Everything that sounds, mixed into one stereo stream: MIDI songs through
// the shared synthesizer and decoded sound clips. Commands come from the
// program's thread, rendering from the audio thread; one lock keeps them
// apart and is held only for short bookkeeping, never for file work.

#include <array>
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

  Mixer() = default;
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  TrackId addTrack(EndHandler onEnd);
  void removeTrack(TrackId id);

  // Songs loaded before a synthesizer exists keep time without sound.
  void installSynth(std::unique_ptr<Synth> synth);
  bool hasSynth() const;

  // False (and nothing loaded) for an empty song or when every slot is taken.
  bool loadSong(TrackId id, MidiSong song);
  // One channel at SampleRate; false when empty.
  bool loadClip(TrackId id, std::vector<float> samples);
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

 private:
  struct TimedMessage {
    std::int64_t frame;
    MidiMessage message;
  };
  struct Song {
    std::vector<TimedMessage> messages;
    int slot = 0;
  };
  using Clip = std::vector<float>;
  using Content = std::variant<std::monostate, Song, Clip>;

  struct Track {
    EndHandler onEnd;
    Content content;
    std::int64_t position = 0;
    std::int64_t length = 0;
    std::size_t nextMessage = 0;
    bool playing = false;
    std::uint64_t session = 0;
  };

  // Detaches the track's content (to be freed outside the lock).
  Content detachLocked(Track& track);
  void advanceSong(Track& track, Song& song, int frames);
  void mixClip(Track& track, const Clip& clip, float* out, int frames);
  void finish(Track& track);
  Track* find(TrackId id);
  const Track* find(TrackId id) const;

  mutable std::mutex mutex_;
  std::map<TrackId, Track> tracks_;
  std::unique_ptr<Synth> synth_;
  std::array<bool, SongSlots> slotTaken_{};
  TrackId nextId_ = 1;
};

}  // namespace zembrolle
