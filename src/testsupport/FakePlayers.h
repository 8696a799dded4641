// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Players for tests that stand in for the game's media players: one that
// hears nothing, one that writes down every command in order.

#include <utility>
#include <vector>

#include "shared/Players.h"

namespace zembrolle::test {

struct SilentPlayers : PlayerCommands {
  void send(Player, PlayerCommand) override {}
};

struct RecordingPlayers : PlayerCommands {
  std::vector<std::pair<Player, PlayerCommand>> commands;
  void send(Player player, PlayerCommand command) override { commands.emplace_back(player, command); }
};

}  // namespace zembrolle::test
