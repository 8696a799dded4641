// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A media player plays its file from where it stands, keeps its place when
// stopped or paused, reports the end of a play with notify code 1 on the
// program's thread, drops the report of a play that a later command
// superseded, and stays silent without crashing on a missing or damaged file.
// The tests pull the sound themselves, so a second of it takes no second.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <vector>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "TestMedia.h"
#include "audio/player/MediaPlayer.h"
#include "testsupport/PulledSound.h"

namespace zembrolle {
namespace {

int codeOf(const QSignalSpy& spy, int i) { return spy.at(i).at(0).toInt(); }

class MediaPlayerTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    folder.write("short.mid", test::songBytes(0.3));
    folder.write("short.wav", test::clipBytes(0.3));
    folder.write("long.mid", test::songBytes(3.0));
    folder.write("long.wav", test::clipBytes(3.0));
  }
  // The file of the parameter's kind ("mid" or "wav").
  QString file(const char* length) const { return folder.path(QString("%1.%2").arg(length, GetParam())); }

  test::MediaFolder folder;
  test::PulledSound sound;
  test::PulledOutput& output = *sound.output;
};

INSTANTIATE_TEST_SUITE_P(MediaPlayer, MediaPlayerTest, ::testing::Values("mid", "wav"));

TEST_P(MediaPlayerTest, PlayToTheEndReportsCodeOneAndPrevGoesBack) {
  MediaPlayer player(sound.engine, file("short"));
  QSignalSpy done(&player, &MediaPlayer::done);
  player.command(PlayerCommand::Open);
  ASSERT_TRUE(player.isOpen());
  EXPECT_GT(player.length(), 0.0);
  player.command(PlayerCommand::Play);
  EXPECT_TRUE(player.isPlaying());
  ASSERT_TRUE(output.pullUntil([&] { return !done.isEmpty(); }));
  EXPECT_EQ(codeOf(done, 0), MediaPlayer::Successful);
  EXPECT_DOUBLE_EQ(player.position(), player.length());
  EXPECT_FALSE(player.isPlaying());

  player.command(PlayerCommand::Prev);
  EXPECT_EQ(player.position(), 0.0);
  player.command(PlayerCommand::Play);
  ASSERT_TRUE(output.pullUntil([&] { return done.size() == 2; })) << "after Prev the file plays again to its end";
  EXPECT_EQ(codeOf(done, 1), MediaPlayer::Successful);
}

TEST_P(MediaPlayerTest, StopAndPauseKeepThePlaceAndPlayResumes) {
  for (PlayerCommand halt : {PlayerCommand::Stop, PlayerCommand::Pause}) {
    MediaPlayer player(sound.engine, file("long"));
    QSignalSpy done(&player, &MediaPlayer::done);
    player.command(PlayerCommand::Open);
    player.command(PlayerCommand::Play);
    ASSERT_TRUE(output.pullUntil([&] { return player.position() > 0.05; }));
    player.command(halt);
    const double place = player.position();
    EXPECT_GT(place, 0.0);
    EXPECT_LT(place, player.length());
    output.pull(0.15);
    EXPECT_EQ(player.position(), place) << "a halted player does not move";
    EXPECT_FALSE(player.isPlaying());

    player.command(PlayerCommand::Open);  // the same file again: nothing changes
    EXPECT_EQ(player.position(), place);

    player.command(PlayerCommand::Play);
    ASSERT_TRUE(output.pullUntil([&] { return player.position() > place; }));
    player.command(PlayerCommand::Stop);
    EXPECT_TRUE(done.isEmpty());
  }
}

TEST_P(MediaPlayerTest, ACommandAfterTheEndCancelsTheUndeliveredReport) {
  MediaPlayer player(sound.engine, file("short"));
  QSignalSpy done(&player, &MediaPlayer::done);
  player.command(PlayerCommand::Open);
  player.command(PlayerCommand::Play);
  // Play to the end without handling events, so the report stays queued.
  output.pullUntil([&] { return !player.isPlaying(); }, 10, false);
  ASSERT_FALSE(player.isPlaying());
  player.command(PlayerCommand::Stop);
  output.pull(0.05);
  EXPECT_TRUE(done.isEmpty());
}

TEST_P(MediaPlayerTest, OpeningAnotherFileReplacesTheOldOne) {
  MediaPlayer player(sound.engine, file("long"));
  player.command(PlayerCommand::Open);
  const double longLength = player.length();
  player.setFileName(file("short"));
  player.command(PlayerCommand::Open);
  ASSERT_TRUE(player.isOpen());
  EXPECT_LT(player.length(), longLength);
  EXPECT_EQ(player.position(), 0.0);
}

// A file that cannot be played leaves its player silent: Play is answered
// with the failure code and nothing else, and other players go on.
TEST(MediaPlayerBroken, MissingOrDamagedFilesStaySilent) {
  test::MediaFolder folder;
  test::PulledSound sound;
  folder.write("random.mid", test::randomBytes(3000, 1));
  folder.write("random.wav", test::randomBytes(3000, 2));
  folder.write("cut.mid", [] {
    auto bytes = test::songBytes(1.0);
    bytes.resize(bytes.size() / 2);
    return bytes;
  }());
  folder.write("empty.wav", {});
  // A crafted sound file under a MIDI name: it goes to the sound loader.
  QFile::copy(test::regressionPath("sound_clip", "aifc-four-billion-frames.aifc"), folder.path("crafted.mid"));
  std::vector<const char*> names = {"random.mid", "random.wav", "cut.mid", "empty.wav", "missing.mid", "crafted.mid"};
#ifdef Q_OS_UNIX
  // A pipe would keep the program waiting for a writer.
  ASSERT_EQ(::mkfifo(folder.path("pipe.mid").toLocal8Bit().constData(), 0600), 0);
  names.push_back("pipe.mid");
#endif
  const QString good = folder.write("good.wav", test::clipBytes(0.2));

  for (const char* name : names) {
    SCOPED_TRACE(name);
    MediaPlayer broken(sound.engine, folder.path(name));
    MediaPlayer other(sound.engine, good);
    QSignalSpy brokenDone(&broken, &MediaPlayer::done);
    QSignalSpy otherDone(&other, &MediaPlayer::done);
    for (auto command : {PlayerCommand::Open, PlayerCommand::Prev, PlayerCommand::Play, PlayerCommand::Pause,
                         PlayerCommand::Play, PlayerCommand::Stop}) {
      broken.command(command);
    }
    EXPECT_FALSE(broken.isOpen());
    other.command(PlayerCommand::Open);
    other.command(PlayerCommand::Play);
    ASSERT_TRUE(sound.output->pullUntil([&] { return !otherDone.isEmpty(); }));
    EXPECT_EQ(codeOf(otherDone, 0), MediaPlayer::Successful);
    ASSERT_EQ(brokenDone.size(), 2);
    EXPECT_EQ(codeOf(brokenDone, 0), MediaPlayer::Failure);
    EXPECT_EQ(codeOf(brokenDone, 1), MediaPlayer::Failure);
    EXPECT_FALSE(broken.isPlaying());
  }
}

// Two songs and a clip at once each report their own end.
TEST(MediaPlayerTogether, TwoSongsAndAClipPlayAtOnce) {
  test::MediaFolder folder;
  test::PulledSound sound;
  MediaPlayer first(sound.engine, folder.write("a.mid", test::songBytes(0.4)));
  MediaPlayer second(sound.engine, folder.write("b.mid", test::songBytes(0.6)));
  MediaPlayer clip(sound.engine, folder.write("c.wav", test::clipBytes(0.5)));
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (MediaPlayer* p : {&first, &second, &clip}) {
    spies.push_back(std::make_unique<QSignalSpy>(p, &MediaPlayer::done));
    p->command(PlayerCommand::Open);
    ASSERT_TRUE(p->isOpen());
  }
  for (MediaPlayer* p : {&first, &second, &clip}) p->command(PlayerCommand::Play);
  for (auto& spy : spies) {
    ASSERT_TRUE(sound.output->pullUntil([&] { return !spy->isEmpty(); }));
    EXPECT_EQ(codeOf(*spy, 0), MediaPlayer::Successful);
  }
}

// With nothing left to play the sound device is let go after a while, and
// taken again by the next Play.
TEST(MediaPlayerIdle, TheDeviceClosesWhenAllIsQuietAndReopensForPlay) {
  test::MediaFolder folder;
  test::PulledSound sound;
  AudioEngine& engine = sound.engine;
  MediaPlayer player(engine, folder.write("c.wav", test::clipBytes(0.1)));
  QSignalSpy done(&player, &MediaPlayer::done);
  engine.setIdleCloseMillis(0);  // the close comes with the next turn of the event loop
  player.command(PlayerCommand::Open);
  EXPECT_FALSE(engine.outputOpen()) << "opening a file needs no device";
  player.command(PlayerCommand::Play);
  EXPECT_TRUE(engine.outputOpen());
  ASSERT_TRUE(sound.output->pullUntil([&] { return !done.isEmpty(); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.outputOpen(); }));
  player.command(PlayerCommand::Prev);
  player.command(PlayerCommand::Play);
  EXPECT_TRUE(engine.outputOpen());
  ASSERT_TRUE(sound.output->pullUntil([&] { return done.size() == 2; }));
}

}  // namespace
}  // namespace zembrolle
