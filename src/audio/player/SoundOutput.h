// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the mixer's sound goes. The program's output is the sound device
// (AudioOutput); a test gives the engine an output it drives itself, pulling
// blocks from the mixer, so a second of sound takes no second to test.

#include <string>

namespace zembrolle {

class Mixer;

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts pulling sound from `mixer` if not already; false only when no
  // output at all can be had.
  virtual bool open(Mixer& mixer) = 0;
  // Stops pulling and lets go of whatever the output holds.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // What carries the sound ("pulseaudio", "alsa", "dummy", ...), empty when closed.
  virtual std::string driver() const = 0;
  // Something started or stopped: an output that queues sound ahead
  // renders the queue again so that the change is heard at once.
  virtual void soundChanged() {}
};

}  // namespace zembrolle
