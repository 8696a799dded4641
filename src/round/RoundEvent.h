// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What happened in a round, in game terms. The round queues these while it
// steps; once the step is over, the window hands them to the round's
// outlet (RoundOutlet.h), which turns them into sounds and window requests.

#include <QString>

namespace zembrolle {

struct RoundEvent {
  enum class Kind {
    Opened,         // the counters were reset: the music makes way for the effects
    HeaderReady,    // `text` is the round's header line
    NoItems,        // no level to build items from
    ItemStarted,    // an item starts to fall; `text` is the item
    KeyWrong,       // a key other than the character expected next
    ItemCompleted,  // the falling item was typed to its end
    ItemEnded,      // the falling item was completed or abandoned
    ItemLanded,     // the falling item reached the floor and explodes
    ExplosionStep,  // the explosion drew itself in its next colour
    ExplosionOver,  // the explosion and its pause have ended
    Abandoned,      // the pupil pressed Escape
    Closing,        // the round is over: its summary and its record are due
    Hidden,         // the round left the screen
    Finished,       // nothing more happens until the next activation
  };
  Kind kind;
  QString text = {};
  bool operator==(const RoundEvent&) const = default;
};

}  // namespace zembrolle
