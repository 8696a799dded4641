// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/FluidLibrary.h"

#ifdef ZEMBROLLE_FLUIDSYNTH_SONAME
#include <dlfcn.h>
#endif

namespace zembrolle {

const FluidLibrary* fluidLibrary() {
  // The lambda runs once, under C++'s thread-safe static initialization. Every caller gets its
  // result, null included, and a failed load is never retried.
  static const FluidLibrary* const opened = []() -> const FluidLibrary* {
    static FluidLibrary library;
#ifdef ZEMBROLLE_FLUIDSYNTH_SONAME
    // Never closed: the synthesizer, once loaded, stays for the game's life.
    void* handle = dlopen(ZEMBROLLE_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
    // A missing shared library leaves the game without a synthesizer rather than failing to start.
    if (!handle) return nullptr;
#define ZEMBROLLE_FLUID_RESOLVE(name)                                            \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  if (!library.name) return nullptr;
    // Each listed function is looked up by name; the first one missing makes the whole result
    // null.
    ZEMBROLLE_FLUID_FUNCTIONS(ZEMBROLLE_FLUID_RESOLVE)
#undef ZEMBROLLE_FLUID_RESOLVE
#else
#define ZEMBROLLE_FLUID_LINK(name) library.name = &::name;
    ZEMBROLLE_FLUID_FUNCTIONS(ZEMBROLLE_FLUID_LINK)
#undef ZEMBROLLE_FLUID_LINK
#endif
    return &library;
  }();
  return opened;
}

}  // namespace zembrolle
