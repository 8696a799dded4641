// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a round's outlet asks of the game window it runs in. The window
// implements it; tests use a recording fake.

#include <QString>

namespace zembrolle {

class RoundListener {
 public:
  virtual ~RoundListener() = default;
  // The header line shown in the game window's menu bar.
  virtual void setHeader(const QString& line) = 0;
  virtual void hideWindow() = 0;
  // No level to build items from: tell the pupil "Seleziona il gioco".
  virtual void showNoLevelMessage() = 0;
  // What the pupil sees of a key: a wrong one, or the last of a falling item.
  virtual void showWrongKey() = 0;
  virtual void showItemCompleted() = 0;
  // The round is over, its effects silent: its summary and its record are
  // due.
  virtual void endOfRound() = 0;
  // The activation has run to its end; the window that launched the round
  // may take over again.
  virtual void roundFinished() = 0;
};

}  // namespace zembrolle
