// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/TuneStream.h"

#include <algorithm>
#include <cstring>

#include "shared/Trace.h"

namespace zembrolle {

namespace {

constexpr int Channels = 2;
// Frames decoded at a time: small enough to hold the lock for a moment only.
constexpr std::int64_t ChunkFrames = 8192;
// The very end of a file read when it is opened: a file cut short fails there.
constexpr std::int64_t EndCheckFrames = 1024;

// Truncates toward zero: 0.5 s at 44100 Hz gives 22050 frames.
std::int64_t framesOf(double seconds, int sampleRate) { return static_cast<std::int64_t>(seconds * sampleRate); }

}  // namespace

// capacity_ is never below 1, so the modulo in read and fill never divides by zero, even when the
// head holds the whole file.
TuneStream::TuneStream(SndfileHandle file, std::int64_t frames, int sampleRate)
    : file_(std::move(file)),
      frames_(frames),
      headFrames_(std::min(frames, framesOf(HeadSeconds, sampleRate))),
      ahead_(framesOf(AheadSeconds, sampleRate)),
      behind_(framesOf(BehindSeconds, sampleRate)),
      capacity_(std::clamp<std::int64_t>(frames - headFrames_, 1, ahead_ + behind_)),
      buffer_(static_cast<std::size_t>(capacity_) * Channels) {}

std::unique_ptr<TuneStream> TuneStream::open(const std::string& path, const std::string& fingerprint, int sampleRate,
                                             std::int64_t songFrames, std::string& problem, Feeding feeding) {
  SF_INFO info{};
  SndfileHandle file = openRenderedTune(path, fingerprint, sampleRate, info, problem);
  if (!file) return nullptr;
  // The rendition may run up to LongestReleaseSeconds past the song for its release tails, but
  // never be shorter.
  if (info.frames < songFrames || info.frames > songFrames + framesOf(LongestReleaseSeconds, sampleRate)) {
    problem = "not as long as its song";
    return nullptr;
  }
  std::unique_ptr<TuneStream> stream(new TuneStream(std::move(file), info.frames, sampleRate));
  SNDFILE* sf = stream->file_.get();
  stream->head_.resize(static_cast<std::size_t>(stream->headFrames_) * Channels);
  // The tail is up to EndCheckFrames of the last frames; it is zero when the head already covers
  // the whole file.
  const std::int64_t tail = std::min(EndCheckFrames, stream->frames_ - stream->headFrames_);
  std::vector<std::int16_t> end(static_cast<std::size_t>(tail) * Channels);
  if (sf_readf_short(sf, stream->head_.data(), stream->headFrames_) != stream->headFrames_ ||
      (tail > 0 && (sf_seek(sf, stream->frames_ - tail, SEEK_SET) != stream->frames_ - tail ||
                    sf_readf_short(sf, end.data(), tail) != tail))) {
    problem = "cut short or damaged";
    return nullptr;
  }
  // After the tail read, or when the head ends the file, the decoder sits at frames_. The first
  // fill therefore seeks back to the head's end.
  stream->decoderAt_ = stream->frames_;
  stream->bufferStart_ = stream->reader_ = stream->headFrames_;
  // What follows the start is decoded by the stream's own thread while the
  // start plays (or waits to).
  stream->wanted_ = stream->wantsMoreLocked();
  // With any other feeding, no thread starts here and the buffer fills only when fill() is called.
  if (feeding == Feeding::OwnThread) stream->feeder_ = std::thread(&TuneStream::feedLoop, stream.get());
  return stream;
}

// stopping_ is set under the lock so that feedLoop's wait sees it. The thread is joined before the
// members it uses are destroyed.
TuneStream::~TuneStream() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (feeder_.joinable()) feeder_.join();
}

// Returns how many frames were real sound. Frames that were not yet decoded, or were already
// dropped, are written as silence.
int TuneStream::read(std::int64_t from, std::int16_t* stereo, int count) {
  int there = 0;
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    const std::int64_t bufferEnd = bufferStart_ + bufferCount_;
    for (int done = 0; done < count;) {
      const std::int64_t frame = from + done;
      std::int16_t* out = stereo + static_cast<std::ptrdiff_t>(done) * Channels;
      std::int64_t n = count - done;
      if (frame < headFrames_) {
        n = std::min(n, headFrames_ - frame);
        std::memcpy(out, head_.data() + frame * Channels, static_cast<std::size_t>(n) * Channels * sizeof *out);
        there += static_cast<int>(n);
      } else if (frame >= bufferStart_ && frame < bufferEnd) {
        // The ring is indexed by absolute frame modulo capacity_. Example: capacity 1000 and frame
        // 1990 give slot 990, so at most 10 frames are copied before wrapping to slot 0.
        const std::int64_t slot = frame % capacity_;
        n = std::min({n, bufferEnd - frame, capacity_ - slot});
        std::memcpy(out, buffer_.data() + slot * Channels, static_cast<std::size_t>(n) * Channels * sizeof *out);
        there += static_cast<int>(n);
      } else {
        if (frame < bufferStart_) n = std::min(n, bufferStart_ - frame);
        std::fill_n(out, n * Channels, std::int16_t{0});
      }
      done += static_cast<int>(n);
    }
    keepFromLocked(from + count);
    // The exchange notifies only when wanted_ was false, so one request wakes the feeder once.
    wake = wantsMoreLocked() && !std::exchange(wanted_, true);
  }
  if (wake) wake_.notify_one();
  return there;
}

void TuneStream::expect(std::int64_t from) {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    keepFromLocked(from);
    wake = wantsMoreLocked() && !std::exchange(wanted_, true);
  }
  if (wake) wake_.notify_one();
}

void TuneStream::keepFromLocked(std::int64_t reader) {
  // Head frames never enter the ring, so the reader is clamped to the head's end.
  reader = std::max(reader, headFrames_);
  const std::int64_t end = bufferStart_ + bufferCount_;
  // Inside the window, frames more than behind_ before the reader are dropped. Example: start
  // 1000, count 500, behind 100, reader 1300 leaves start 1200, count 300.
  if (reader >= bufferStart_ && reader <= end) {
    const std::int64_t keep = std::max(bufferStart_, reader - behind_);
    bufferCount_ = end - keep;
    bufferStart_ = keep;
  } else {
    // A jump outside the window empties the ring. Raising restarts_ makes a fill already under way
    // discard its chunk.
    bufferCount_ = 0;
    bufferStart_ = reader;
    ++restarts_;
  }
  reader_ = reader;
}

bool TuneStream::wantsMoreLocked() const {
  const std::int64_t end = bufferStart_ + bufferCount_;
  // More is wanted while frames past the reader number under half of ahead_. Example: with ahead_
  // 10000, the feeder is asked below 5000.
  return !failed_ && end < frames_ && end - reader_ < ahead_ / 2;
}

bool TuneStream::fill() {
  std::vector<std::int16_t> chunk;
  for (;;) {
    std::int64_t target = 0;
    std::int64_t wanted = 0;
    std::uint64_t restart = 0;
    {
      std::lock_guard lock(mutex_);
      if (failed_) return false;
      if (stopping_) return true;
      target = bufferStart_ + bufferCount_;
      // Each pass decodes the least of: free room in the ring, ChunkFrames, and what is left of
      // the file. It decodes outside the lock.
      wanted = std::min({capacity_ - bufferCount_, ChunkFrames, frames_ - target});
      restart = restarts_;
    }
    if (wanted <= 0) return true;
    chunk.resize(static_cast<std::size_t>(wanted) * Channels);
    std::int64_t got = 0;
    // The seek is skipped when the decoder already sits at target.
    if (decoderAt_ == target || sf_seek(file_.get(), target, SEEK_SET) == target) {
      decoderAt_ = target;
      got = std::max<std::int64_t>(0, sf_readf_short(file_.get(), chunk.data(), wanted));
      decoderAt_ += got;
    } else {
      // got stays 0, so the check below marks the stream failed.
      decoderAt_ = -1;  // unknown: seek before the next read
    }
    std::lock_guard lock(mutex_);
    // The chunk is stored only if no restart happened and the ring's end has not moved while
    // decoding; otherwise it is dropped and the next pass decodes from the new end.
    if (restart == restarts_ && bufferStart_ + bufferCount_ == target) {
      for (std::int64_t done = 0; done < got;) {
        const std::int64_t slot = (target + done) % capacity_;
        const std::int64_t n = std::min(got - done, capacity_ - slot);
        std::memcpy(buffer_.data() + slot * Channels, chunk.data() + done * Channels,
                    static_cast<std::size_t>(n) * Channels * sizeof(std::int16_t));
        done += n;
      }
      bufferCount_ += got;
    }
    // A short read fails the stream for good, even when the chunk was dropped. wantsMoreLocked
    // then stays false, and read gives silence beyond the ring.
    if (got != wanted) {
      failed_ = true;
      ZB_TRACE("media rendered tune damaged at frame" << target + got);
      return false;
    }
  }
}

void TuneStream::feedLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || wanted_; });
    if (stopping_) return;
    lock.unlock();
    fill();
    lock.lock();
    // Asked again only once this fill is over: the reading has moved on meanwhile.
    wanted_ = false;
    // wanted_ stays true during fill, so read and expect do not notify then. This recheck picks up
    // what they would have asked for.
    if (wantsMoreLocked()) wanted_ = true;
  }
}

}  // namespace zembrolle
