// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A rendered tune decoded as it plays. Its first half second is kept
// decoded for good, so a tune restarted for every item starts at once; a
// reader thread of its own decodes a couple of seconds ahead of where it
// plays, so the sound thread only copies samples and never waits for the
// disk, and what it has just read stays decoded a moment, for an output
// that renders again what it queued. What it costs stays the same however
// long the tune: the music is never decoded whole into memory.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/player/RenderedTune.h"

namespace zembrolle {

class TuneStream {
 public:
  static constexpr double HeadSeconds = 0.5;
  static constexpr double AheadSeconds = 2.0;
  static constexpr double BehindSeconds = 0.5;
  // A rendition holds its song and the release of its last notes, at most this long.
  static constexpr double LongestReleaseSeconds = 10.0;

  // The tests feed a stream themselves, one step at a time.
  enum class Feeding { OwnThread, ByCaller };

  // Opens the rendition at `path` of the MIDI file with `fingerprint`, a
  // song of `songFrames`, and reads its start and its very end: null, with
  // why in `problem`, when it is no such rendition or is cut short.
  static std::unique_ptr<TuneStream> open(const std::string& path, const std::string& fingerprint, int sampleRate,
                                          std::int64_t songFrames, std::string& problem,
                                          Feeding feeding = Feeding::OwnThread);
  ~TuneStream();
  TuneStream(const TuneStream&) = delete;
  TuneStream& operator=(const TuneStream&) = delete;

  // The song and its release, in frames.
  std::int64_t frames() const { return frames_; }

  // The sound thread's side. Copies `count` stereo frames from `from` into
  // `stereo`; frames not decoded yet (a starved reader) or past the end are
  // silent. How many were there. Reading on from where it stops is what
  // the reader decodes for.
  int read(std::int64_t from, std::int16_t* stereo, int count);
  // Reading goes on from `from` next (after a rewind): the reader starts on it now.
  void expect(std::int64_t from);

  // Decodes ahead of the reading until the buffer is full; false once the
  // file failed to decode (the rest of it is silent). The stream's own
  // thread calls it, or the test with Feeding::ByCaller.
  bool fill();

 private:
  TuneStream(SndfileHandle file, std::int64_t frames, int sampleRate);
  // Under the lock: reading goes on at `reader`; the buffer keeps what
  // lies a moment behind it.
  void keepFromLocked(std::int64_t reader);
  bool wantsMoreLocked() const;
  void feedLoop();

  SndfileHandle file_;  // the feeder's alone
  std::int64_t decoderAt_ = 0;
  const std::int64_t frames_;
  std::vector<std::int16_t> head_;  // frames [0, headFrames_)
  std::int64_t headFrames_ = 0;
  const std::int64_t ahead_;     // frames decoded ahead of the reading, at most
  const std::int64_t behind_;    // frames kept behind it
  const std::int64_t capacity_;  // frames the buffer holds

  std::mutex mutex_;
  std::condition_variable wake_;
  // Frames [bufferStart_, bufferStart_ + bufferCount_) of the file, frame f at slot f % capacity_.
  std::vector<std::int16_t> buffer_;
  std::int64_t bufferStart_ = 0;
  std::int64_t bufferCount_ = 0;
  std::int64_t reader_ = 0;  // where reading goes on
  std::uint64_t restarts_ = 0;  // counts jumps of the reading; a decode for an older one is dropped
  bool failed_ = false;
  bool wanted_ = false;
  bool stopping_ = false;
  std::thread feeder_;
};

}  // namespace zembrolle
