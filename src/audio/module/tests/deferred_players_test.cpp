// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The players behind the sound module: the commands of start-up kept until
// the module is opened, and a game that goes on silent without a module,
// whatever is found in its place.

#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include "audio/module/DeferredPlayers.h"

namespace zembrolle {
namespace {

void sendStartUp(PlayerCommands& players) {
  // What start-up sends: the music started and paused, the falling tune opened.
  for (auto command : {PlayerCommand::Open, PlayerCommand::Prev, PlayerCommand::Play, PlayerCommand::Pause})
    players.send(Player::Mci33, command);
  players.send(Player::MciDiscesa, PlayerCommand::Open);
  players.send(Player::MciDiscesa, PlayerCommand::Prev);
}

TEST(DeferredPlayers, WithoutAModuleTheGameGoesOnSilentAndSaysWhereItLooked) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Nothing there; an empty file; a shared library that is no sound module.
  QFile empty(dir.filePath("empty.so"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  const QStringList files{dir.filePath("nothing.so"), empty.fileName(),
                          QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6"};

  DeferredPlayers players(files);
  sendStartUp(players);
  EXPECT_FALSE(players.open());
  EXPECT_FALSE(players.isOpen());
  EXPECT_TRUE(players.problem().contains(files[0])) << players.problem().toStdString();
  EXPECT_TRUE(players.problem().contains(files[1])) << players.problem().toStdString();
  EXPECT_TRUE(players.problem().contains(files[2] + ": not a sound module")) << players.problem().toStdString();
  // Commands afterwards are dropped; a second open does not try again.
  players.send(Player::MciEsplosione, PlayerCommand::Play);
  EXPECT_FALSE(players.open());
}

#ifdef SOUND_MODULE_FILE
TEST(DeferredPlayers, TheModuleBuiltBesideTheProgramTakesTheKeptCommands) {
  DeferredPlayers players({QStringLiteral("/nonexistent/zembrolle-sound.so"), QStringLiteral(SOUND_MODULE_FILE)});
  sendStartUp(players);
  ASSERT_TRUE(players.open()) << players.problem().toStdString();
  EXPECT_TRUE(players.isOpen());
  EXPECT_TRUE(players.problem().isEmpty());
  // The players answer at once from now on (no media files here: silent).
  players.send(Player::MciEsplosione, PlayerCommand::Open);
  players.send(Player::MciEsplosione, PlayerCommand::Play);
  players.send(Player::MciEsplosione, PlayerCommand::Stop);
  EXPECT_TRUE(players.open());
}
#endif

}  // namespace
}  // namespace zembrolle
