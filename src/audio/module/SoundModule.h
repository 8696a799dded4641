// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boundary between the program and its sound: the players as the
// program sees them, and the one C function that makes them. The sound
// stack (synthesizer, sound device, sound files) and the libraries it pulls
// in live in a module that the program opens once its main window is on the
// screen, so that loading them does not delay the first picture; where there
// is no such module (a Windows build) the same function is linked in.

#include "shared/Players.h"

namespace zembrolle {

class SoundPlayers : public PlayerCommands {
 public:
  // Between hold() and release() commands are kept, then carried out in
  // order, except a Play that a later Pause or Stop of the same player takes back.
  virtual void hold() = 0;
  virtual void release() = 0;
};

// Changes whenever SoundPlayers or the entry point change, so that a module
// from another build is refused rather than called.
inline constexpr int SoundModuleVersion = 1;
inline constexpr char SoundModuleEntry[] = "zembrolle_open_sound";
// The entry point's type: the players (the caller owns them), or null when
// `version` is not the module's.
using OpenSound = SoundPlayers* (*)(int version);

}  // namespace zembrolle
