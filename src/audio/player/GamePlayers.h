// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's three media players, driven through the command interface the
// rest of the game uses. The music player loops: whenever it reports that
// the tune reached its end it is sent Prev and Play again.

#include <QObject>

#include <utility>
#include <vector>

#include "audio/player/MediaPlayer.h"
#include "shared/Players.h"

namespace zembrolle {

class GamePlayers : public QObject, public PlayerCommands {
  Q_OBJECT

 public:
  // `engine` outlives the players.
  explicit GamePlayers(AudioEngine& engine, QObject* parent = nullptr);

  void send(Player player, PlayerCommand command) override;

  // For watching a player's `done`, or asking where it stands.
  MediaPlayer& player(Player player);

  // Between hold() and release() commands are kept, then carried out in
  // order, except a Play that a later Pause or Stop of the same player
  // takes back: start-up starts and pauses the music in one go, and the
  // pupil should not hear a scrap of it.
  void hold();
  void release();

 private:
  void musicDone(int notifyCode);

  bool holding_ = false;
  std::vector<std::pair<Player, PlayerCommand>> held_;

  MediaPlayer mci33_;
  MediaPlayer mciDiscesa_;
  MediaPlayer mciEsplosione_;
};

}  // namespace zembrolle
