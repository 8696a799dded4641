// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three media players of the game and the commands the game sends them.
// Commands are fire-and-forget: whoever implements this never reports back.

namespace zembrolle {

enum class Player {
  Mci33,          // background music, "trentatre.mid", on the main window
  MciDiscesa,     // falling tune, "discesa01.mid", on the game window
  MciEsplosione,  // explosion, "Esplosione15.wav", on the game window
};

enum class PlayerCommand { Open, Prev, Play, Stop, Pause };

class PlayerCommands {
 public:
  virtual ~PlayerCommands() = default;
  virtual void send(Player player, PlayerCommand command) = 0;
};

}  // namespace zembrolle
