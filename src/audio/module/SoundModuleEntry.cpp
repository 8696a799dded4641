// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module's one entry point: the game's players with the engine
// they play through.

#include <QtGlobal>

#include "audio/module/SoundModule.h"
#include "audio/player/AudioEngine.h"
#include "audio/player/GamePlayers.h"

namespace zembrolle {
namespace {

class ModulePlayers final : public SoundPlayers {
 public:
  void send(Player player, PlayerCommand command) override { players_.send(player, command); }
  void hold() override { players_.hold(); }
  void release() override { players_.release(); }

 private:
  AudioEngine engine_;  // before the players, which play through it
  GamePlayers players_{engine_};
};

}  // namespace
}  // namespace zembrolle

extern "C" Q_DECL_EXPORT zembrolle::SoundPlayers* zembrolle_open_sound(int version) {
  if (version != zembrolle::SoundModuleVersion) return nullptr;
  return new zembrolle::ModulePlayers;
}
