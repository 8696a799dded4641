// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One General MIDI synthesizer for every song the game plays. Each song gets
// a group of sixteen MIDI channels of its own, so two songs can sound at once
// while the soundfont is loaded only once.

#include <memory>
#include <optional>
#include <string>

#include "audio/player/MidiSong.h"

namespace zembrolle {

// The first General MIDI soundfont installed, or nullopt when there is none.
std::optional<std::string> findSoundFont();

class Synth {
 public:
  // nullptr when the soundfont cannot be loaded.
  static std::unique_ptr<Synth> load(const std::string& soundFontPath, int sampleRate, int groups);
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  // The message goes to the same channel within the given group.
  void send(int group, const MidiMessage& message);
  // Cuts every note of the group at once.
  void silence(int group);
  // Silence, then controllers, instruments and pitch-bend range as at power-on.
  void reset(int group);

  bool sounding() const;
  // Overwrites `frames` stereo frames, interleaved left and right.
  void render(float* interleavedStereo, int frames);

 private:
  struct Fluid;
  explicit Synth(std::unique_ptr<Fluid> fluid);

  std::unique_ptr<Fluid> fluid_;
};

}  // namespace zembrolle
