// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's players before and after the sound module is opened. Until
// open() every command is kept; open() loads the module, makes the players
// and hands them the kept commands in order (a Play that a later Pause or
// Stop of the same player takes back is dropped, so the music started and
// paused at start-up is never heard). Without a module, or with one from
// another build, the game goes on silent: commands are dropped, and the
// reason is written to the standard error and the trace.

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

#include "audio/module/SoundModule.h"

namespace zembrolle {

// Where the program looks for its sound module, in order: beside the program
// (the build folder), then the package's private library folder.
QStringList soundModuleFiles();

class DeferredPlayers : public PlayerCommands {
 public:
  explicit DeferredPlayers(QStringList moduleFiles = soundModuleFiles());
  ~DeferredPlayers() override;
  DeferredPlayers(const DeferredPlayers&) = delete;
  DeferredPlayers& operator=(const DeferredPlayers&) = delete;

  void send(Player player, PlayerCommand command) override;

  // Opens the module once; false when the game stays silent (see problem()).
  bool open();
  bool isOpen() const { return players_ != nullptr; }
  // Why there is no sound, empty while there is (or may still be).
  const QString& problem() const { return problem_; }

 private:
  QStringList moduleFiles_;
  bool opened_ = false;
  std::vector<std::pair<Player, PlayerCommand>> held_;
  std::unique_ptr<SoundPlayers> players_;
  QString problem_;
};

}  // namespace zembrolle
