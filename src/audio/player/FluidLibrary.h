// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FluidSynth's functions the synthesizer calls. The library (and the eight
// libraries only it needs) is opened the first time a song must be
// synthesized, not with the sound module: the game's own tunes are rendered
// when it is built, so it plays them without it. Where the sound is linked
// into the program (Windows) the functions are linked in too.

#include <fluidsynth.h>

namespace zembrolle {

#define ZEMBROLLE_FLUID_FUNCTIONS(X)                                                                          \
  X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setnum) X(fluid_settings_setint)           \
  X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload) X(fluid_set_log_function)                   \
  X(fluid_synth_set_channel_type) X(fluid_synth_noteoff) X(fluid_synth_noteon) X(fluid_synth_key_pressure)   \
  X(fluid_synth_cc) X(fluid_synth_program_change) X(fluid_synth_channel_pressure) X(fluid_synth_pitch_bend)  \
  X(fluid_synth_all_sounds_off) X(fluid_synth_pitch_wheel_sens) X(fluid_synth_bank_select)                    \
  X(fluid_synth_get_active_voice_count) X(fluid_synth_write_float)

struct FluidLibrary {
#define ZEMBROLLE_FLUID_POINTER(name) decltype(&::name) name = nullptr;
  ZEMBROLLE_FLUID_FUNCTIONS(ZEMBROLLE_FLUID_POINTER)
#undef ZEMBROLLE_FLUID_POINTER
};

// The functions, the library opened on the first call; null when it cannot
// be opened or lacks one of them. Any thread.
const FluidLibrary* fluidLibrary();

}  // namespace zembrolle
