// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turns what a round reports into the commands the media players receive
// and the requests the game window answers, in the order they happened.

#include <vector>

#include "round/RoundEvent.h"
#include "round/RoundListener.h"
#include "shared/Players.h"

namespace zembrolle {

class RoundOutlet {
 public:
  RoundOutlet(PlayerCommands& players, RoundListener& window) : players_(players), window_(window) {}

  void deliver(const std::vector<RoundEvent>& events);

 private:
  PlayerCommands& players_;
  RoundListener& window_;
};

}  // namespace zembrolle
