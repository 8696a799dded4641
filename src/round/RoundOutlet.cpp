// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/RoundOutlet.h"

#include "shared/Trace.h"

namespace zembrolle {

// Handles events in queue order; each becomes player commands, listener calls, or both.
void RoundOutlet::deliver(const std::vector<RoundEvent>& events) {
  using Kind = RoundEvent::Kind;
  for (const RoundEvent& event : events) {
    switch (event.kind) {
      case Kind::Opened:
        // Opened silences Mci33 and sends Open to both effect players, which later receive Prev
        // and Play.
        players_.send(Player::Mci33, PlayerCommand::Stop);
        players_.send(Player::MciEsplosione, PlayerCommand::Open);
        players_.send(Player::MciDiscesa, PlayerCommand::Open);
        break;
      case Kind::HeaderReady:
        window_.setHeader(event.text);
        break;
      case Kind::NoItems:
        window_.showNoLevelMessage();
        break;
      case Kind::ItemStarted:
        // The scripts that play as a pupil read what to type.
        ZB_TRACE("item" << event.text);
        // Every item sends Prev before Play, just as a landing does for the explosion.
        players_.send(Player::MciDiscesa, PlayerCommand::Prev);
        players_.send(Player::MciDiscesa, PlayerCommand::Play);
        break;
      // Both stop the descent sound; an Abandoned event is followed by Hidden from the same key
      // press.
      case Kind::ItemEnded:
      case Kind::Abandoned:
        players_.send(Player::MciDiscesa, PlayerCommand::Stop);
        break;
      case Kind::KeyWrong:
        window_.showWrongKey();
        break;
      case Kind::ItemCompleted:
        window_.showItemCompleted();
        break;
      case Kind::ItemLanded:
        // A landing stops the descent sound before the explosion plays.
        players_.send(Player::MciDiscesa, PlayerCommand::Stop);
        players_.send(Player::MciEsplosione, PlayerCommand::Prev);
        players_.send(Player::MciEsplosione, PlayerCommand::Play);
        break;
      case Kind::ExplosionStep:
        break;  // the surface shows it
      case Kind::ExplosionOver:
        players_.send(Player::MciEsplosione, PlayerCommand::Stop);
        break;
      case Kind::Closing:
        // The effects fall silent before the summary shows.
        players_.send(Player::MciDiscesa, PlayerCommand::Stop);
        players_.send(Player::MciEsplosione, PlayerCommand::Stop);
        window_.endOfRound();
        break;
      case Kind::Hidden:
        // The listener hides the window only on Hidden, which the round queues once per showing.
        window_.hideWindow();
        break;
      case Kind::Finished:
        window_.roundFinished();
        break;
    }
  }
}

}  // namespace zembrolle
