// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each command reaches the player it names, the music starts again each
// time it reaches its end, and the game's files are found by their bare
// names in the current directory.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>

#include "TestMedia.h"
#include "audio/player/GamePlayers.h"
#include "testsupport/PulledSound.h"

namespace zembrolle {
namespace {

// The fixture writes the game's files under their bare names into a temporary folder and makes it
// current, so GamePlayers finds them there.
struct GamePlayersTest : ::testing::Test {
  GamePlayersTest() {
    folder.write("trentatre.mid", test::songBytes(0.5));
    folder.write("discesa01.mid", test::songBytes(2.0));
    folder.write("Esplosione15.wav", test::clipBytes(2.0));
  }
  test::MediaFolder folder;
  // Declared after the folder, so it is built once the folder exists and destroyed before it,
  // which puts the old directory back before the folder is removed.
  test::CurrentFolder here{folder.folder()};
  test::PulledSound sound;
  // A reference into the sound object, valid as long as the fixture lives.
  test::PulledOutput& output = *sound.output;
};

TEST_F(GamePlayersTest, CommandsReachTheNamedPlayerOnly) {
  const Player all[] = {Player::Mci33, Player::MciDiscesa, Player::MciEsplosione};
  for (Player target : all) {
    // A fresh set of players for each target, so nothing opened in an earlier round counts against
    // the others.
    GamePlayers players(sound.engine);
    players.send(target, PlayerCommand::Open);
    players.send(target, PlayerCommand::Play);
    for (Player p : all) {
      EXPECT_EQ(players.player(p).isOpen(), p == target);
      EXPECT_EQ(players.player(p).isPlaying(), p == target);
    }
    // A file name equal to its own bare file part holds no folder.
    EXPECT_EQ(QFileInfo(players.player(target).fileName()).fileName(), players.player(target).fileName())
        << "the game names its files without a folder";
    players.send(target, PlayerCommand::Stop);
    EXPECT_FALSE(players.player(target).isPlaying());
  }
}

TEST_F(GamePlayersTest, TheMusicStartsAgainWhenItEnds) {
  GamePlayers players(sound.engine);
  MediaPlayer& music = players.player(Player::Mci33);
  QSignalSpy done(&music, &MediaPlayer::done);
  players.send(Player::Mci33, PlayerCommand::Open);
  players.send(Player::Mci33, PlayerCommand::Prev);
  players.send(Player::Mci33, PlayerCommand::Play);
  // Two rounds: the second end proves the tune restarted by the first end also plays to its end;
  // the report of round r sits at index r - 1.
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(output.pullUntil([&] { return done.size() >= round; })) << "end number " << round;
    EXPECT_EQ(done.at(round - 1).at(0).toInt(), MediaPlayer::Successful);
    EXPECT_TRUE(music.isPlaying()) << "the loop started the tune again";
    // After a restart the position is back below the length, unlike an effect, which stays at its
    // end.
    EXPECT_LT(music.position(), music.length());
  }

  // Paused, it stays paused: no end comes and nothing restarts it.
  players.send(Player::Mci33, PlayerCommand::Pause);
  // The count is taken before pulling, so an end coming in the 0.6 seconds of pulled sound would
  // show as a change.
  const int ends = static_cast<int>(done.size());
  output.pull(0.6);
  EXPECT_EQ(done.size(), ends);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(GamePlayersTest, HeldPlayTakenBackByAPauseNeverSounds) {
  GamePlayers players(sound.engine);
  MediaPlayer& music = players.player(Player::Mci33);
  // While held, commands are only queued; release carries them out in order.
  players.hold();
  players.send(Player::Mci33, PlayerCommand::Open);
  players.send(Player::Mci33, PlayerCommand::Prev);
  players.send(Player::Mci33, PlayerCommand::Play);
  players.send(Player::MciDiscesa, PlayerCommand::Open);
  EXPECT_FALSE(music.isOpen());  // nothing is carried out while held
  // This Pause takes back the queued Play, so after the release the tune is open yet never starts.
  players.send(Player::Mci33, PlayerCommand::Pause);
  players.release();
  EXPECT_TRUE(music.isOpen());
  EXPECT_TRUE(players.player(Player::MciDiscesa).isOpen());
  // A tenth of a second of pulled sound would have moved the position if the Play had been carried
  // out.
  output.pull(0.1);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_DOUBLE_EQ(music.position(), 0.0);
  // A Play nothing takes back is carried out.
  players.hold();
  players.send(Player::Mci33, PlayerCommand::Play);
  players.release();
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(GamePlayersTest, EffectsDoNotLoop) {
  // The fixture's 2-second clip is swapped for a 0.2-second one before the players are made.
  folder.write("Esplosione15.wav", test::clipBytes(0.2));
  GamePlayers players(sound.engine);
  MediaPlayer& explosion = players.player(Player::MciEsplosione);
  QSignalSpy done(&explosion, &MediaPlayer::done);
  players.send(Player::MciEsplosione, PlayerCommand::Open);
  players.send(Player::MciEsplosione, PlayerCommand::Play);
  ASSERT_TRUE(output.pullUntil([&] { return !done.isEmpty(); }));
  EXPECT_FALSE(explosion.isPlaying());
  // The position stays at the length, since no restart took it back to zero.
  EXPECT_DOUBLE_EQ(explosion.position(), explosion.length());
}

}  // namespace
}  // namespace zembrolle
