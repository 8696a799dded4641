// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/GamePlayers.h"

#include <algorithm>

namespace zembrolle {

GamePlayers::GamePlayers(AudioEngine& engine, QObject* parent)
    : QObject(parent),
      mci33_(engine, QStringLiteral("trentatre.mid")),
      mciDiscesa_(engine, QStringLiteral("discesa01.mid")),
      mciEsplosione_(engine, QStringLiteral("Esplosione15.wav")) {
  // Only the music player's `done` is watched, for looping; the other two players stop at their
  // end.
  connect(&mci33_, &MediaPlayer::done, this, &GamePlayers::musicDone);
}

void GamePlayers::send(Player which, PlayerCommand command) {
  if (holding_) {
    held_.emplace_back(which, command);
    return;
  }
  player(which).command(command);
}

void GamePlayers::hold() { holding_ = true; }

void GamePlayers::release() {
  holding_ = false;
  // Clearing `holding_` first and emptying `held_` here leaves the players ready for the next
  // hold() with nothing kept.
  const auto held = std::exchange(held_, {});
  for (std::size_t i = 0; i < held.size(); ++i) {
    const auto [which, command] = held[i];
    // Only a later Pause or Stop of the same player cancels a Play. In Mci33 Play, MciDiscesa
    // Pause, the Play still runs. The cancelling command itself is always carried out.
    const bool takenBack =
        command == PlayerCommand::Play &&
        std::any_of(held.begin() + static_cast<std::ptrdiff_t>(i) + 1, held.end(), [which](const auto& later) {
          return later.first == which &&
                 (later.second == PlayerCommand::Pause || later.second == PlayerCommand::Stop);
        });
    if (!takenBack) player(which).command(command);
  }
}

MediaPlayer& GamePlayers::player(Player which) {
  switch (which) {
    case Player::Mci33: return mci33_;
    case Player::MciDiscesa: return mciDiscesa_;
    // MciEsplosione, like any value outside the listed enumerators, falls through to
    // `mciEsplosione_`.
    case Player::MciEsplosione: break;
  }
  return mciEsplosione_;
}

void GamePlayers::musicDone(int notifyCode) {
  // Any other notify code leaves the music where it stopped.
  if (notifyCode != MediaPlayer::Successful) return;
  // Prev rewinds to the start so that Play begins the tune again from the top.
  mci33_.command(PlayerCommand::Prev);
  mci33_.command(PlayerCommand::Play);
}

}  // namespace zembrolle
