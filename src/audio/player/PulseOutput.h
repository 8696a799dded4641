// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound device through PulseAudio's client library (PipeWire answers
// it too). The server is given a fifth of a second of sound at a time, so
// that it wakes a few dozen times a second instead of more than a hundred:
// on a lab's old PCs, and on a server shared by a class, those wake-ups
// cost more than the mixing. A sound that starts or stops does not wait
// behind what is queued: what lies after the moment being heard is
// rendered again and written over it (soundChanged), so the sound follows
// its picture within a few hundredths of a second.
//
// While a song is synthesized (a school's own MIDI file) nothing can be
// rendered again; the queue is then shortened to what SDL's output keeps.
// PipeWire's server takes sound from the queue ahead of what is heard, by
// as much as its graph is set to, so there the queue is short from the
// start and never written over: the sound follows as through SDL, and the
// server wakes at its graph's pace whatever the queue.
// Where there is no such server, open() fails and another output is used.

#include <memory>
#include <string>

#include "audio/player/SoundOutput.h"

namespace zembrolle {

class PulseOutput : public SoundOutput {
 public:
  PulseOutput();
  ~PulseOutput() override;
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  bool open(Mixer& mixer) override;
  void close() override;
  bool isOpen() const override;
  std::string driver() const override;
  void soundChanged() override;

  // What the server is asked to hold, and what is rendered at a time.
  static constexpr int QueueMillis = 200;
  static constexpr int ShortQueueMillis = 93;
  static constexpr int StretchFrames = 512;
  // A rewrite starts at least this far after the frame being heard: what the
  // server has already handed to the device is not its to take back.
  static constexpr int MarginFrames = 1024;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace zembrolle
