// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/Synth.h"

#include "audio/player/FluidLibrary.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <array>
#include <filesystem>

namespace zembrolle {

namespace {

constexpr int ChannelsPerGroup = 16;
constexpr int DrumChannel = 9;
constexpr int DrumBank = 128;
constexpr int ResetAllControllers = 121;
constexpr int DefaultPitchBendRange = 2;  // semitones
constexpr int PitchBendCentre = 8192;

// Loud enough for the game's tunes to stand next to the explosion, low
// enough that a full chord on two songs at once rarely reaches clipping.
constexpr double SynthGain = 1.0;
// Voices for two songs and their release tails; more only costs memory.
constexpr int Polyphony = 64;

void quietLog(int, const char*, void*) {}

}  // namespace

struct Synth::Fluid {
  explicit Fluid(const FluidLibrary& library) : fl(library) {}

  const FluidLibrary& fl;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;

  ~Fluid() {
    if (synth) fl.delete_fluid_synth(synth);
    if (settings) fl.delete_fluid_settings(settings);
  }
};

std::optional<std::string> findSoundFont() {
  // Debian's small General MIDI font first: it keeps the game's memory low.
  static const std::array<const char*, 3> candidates = {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
  };
  for (const char* candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return std::string(candidate);
  }
  return std::nullopt;
}

Synth::Synth(std::unique_ptr<Fluid> fluid) : fluid_(std::move(fluid)) {}

Synth::~Synth() = default;

std::unique_ptr<Synth> Synth::load(const std::string& soundFontPath, int sampleRate, int groups) {
  const FluidLibrary* library = fluidLibrary();
  if (!library) return nullptr;
  const FluidLibrary& fl = *library;
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
    fl.fluid_set_log_function(level, quietLog, nullptr);
  }
  auto fluid = std::make_unique<Fluid>(fl);
  fluid->settings = fl.new_fluid_settings();
  if (!fluid->settings) return nullptr;
  fl.fluid_settings_setnum(fluid->settings, "synth.sample-rate", sampleRate);
  fl.fluid_settings_setint(fluid->settings, "synth.midi-channels", groups * ChannelsPerGroup);
  fl.fluid_settings_setint(fluid->settings, "synth.polyphony", Polyphony);
  fl.fluid_settings_setnum(fluid->settings, "synth.gain", SynthGain);
  // All samples are loaded at once: loading them per instrument would save
  // about 6 MB but fluidsynth 2.3 then plays a burst of noise at the end of
  // some drum samples.
  fl.fluid_settings_setint(fluid->settings, "synth.dynamic-sample-loading", 0);
  fl.fluid_settings_setint(fluid->settings, "synth.lock-memory", 0);
  fl.fluid_settings_setint(fluid->settings, "synth.reverb.active", 0);
  fl.fluid_settings_setint(fluid->settings, "synth.chorus.active", 0);
  fl.fluid_settings_setint(fluid->settings, "synth.cpu-cores", 1);
  fluid->synth = fl.new_fluid_synth(fluid->settings);
  if (!fluid->synth) return nullptr;
  if (fl.fluid_synth_sfload(fluid->synth, soundFontPath.c_str(), 1) == FLUID_FAILED) return nullptr;
#ifdef __GLIBC__
  // Reading the font leaves megabytes of freed parsing data on the heap;
  // giving them back keeps the game's resident size down.
  malloc_trim(0);
#endif

  std::unique_ptr<Synth> synth(new Synth(std::move(fluid)));
  for (int group = 0; group < groups; ++group) {
    fl.fluid_synth_set_channel_type(synth->fluid_->synth, group * ChannelsPerGroup + DrumChannel,
                                 CHANNEL_TYPE_DRUM);
    synth->reset(group);
  }
  return synth;
}

void Synth::send(int group, const MidiMessage& m) {
  const FluidLibrary& fl = fluid_->fl;
  fluid_synth_t* s = fluid_->synth;
  const int channel = group * ChannelsPerGroup + (m.status & 0x0F);
  switch (m.status & 0xF0) {
    case 0x80: fl.fluid_synth_noteoff(s, channel, m.data1); break;
    case 0x90:
      if (m.data2 == 0) {
        fl.fluid_synth_noteoff(s, channel, m.data1);
      } else {
        fl.fluid_synth_noteon(s, channel, m.data1, m.data2);
      }
      break;
    case 0xA0: fl.fluid_synth_key_pressure(s, channel, m.data1, m.data2); break;
    case 0xB0: fl.fluid_synth_cc(s, channel, m.data1, m.data2); break;
    case 0xC0: fl.fluid_synth_program_change(s, channel, m.data1); break;
    case 0xD0: fl.fluid_synth_channel_pressure(s, channel, m.data1); break;
    case 0xE0: fl.fluid_synth_pitch_bend(s, channel, (m.data2 << 7) | m.data1); break;
    default: break;
  }
}

void Synth::silence(int group) {
  const FluidLibrary& fl = fluid_->fl;
  for (int c = 0; c < ChannelsPerGroup; ++c) {
    fl.fluid_synth_all_sounds_off(fluid_->synth, group * ChannelsPerGroup + c);
  }
}

void Synth::reset(int group) {
  const FluidLibrary& fl = fluid_->fl;
  fluid_synth_t* s = fluid_->synth;
  for (int c = 0; c < ChannelsPerGroup; ++c) {
    const int channel = group * ChannelsPerGroup + c;
    fl.fluid_synth_all_sounds_off(s, channel);
    fl.fluid_synth_cc(s, channel, ResetAllControllers, 0);
    fl.fluid_synth_cc(s, channel, 7, 100);  // volume
    fl.fluid_synth_cc(s, channel, 10, 64);  // pan
    fl.fluid_synth_pitch_bend(s, channel, PitchBendCentre);
    fl.fluid_synth_pitch_wheel_sens(s, channel, DefaultPitchBendRange);
    fl.fluid_synth_bank_select(s, channel, c == DrumChannel ? DrumBank : 0);
    fl.fluid_synth_program_change(s, channel, 0);
  }
}

bool Synth::sounding() const { return fluid_->fl.fluid_synth_get_active_voice_count(fluid_->synth) > 0; }

void Synth::render(float* interleavedStereo, int frames) {
  fluid_->fl.fluid_synth_write_float(fluid_->synth, frames, interleavedStereo, 0, 2, interleavedStereo, 1, 2);
}

}  // namespace zembrolle
