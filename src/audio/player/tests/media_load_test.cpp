// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A media file is read on a thread of its own: the program's event loop
// keeps turning while a slow file is read, the player that asked hears of
// the result on its own thread, and a load cancelled before its end is
// never reported.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <future>
#include <memory>

#include "TestMedia.h"
#include "audio/player/MediaLoad.h"
#include "audio/player/MediaPlayer.h"
#include "testsupport/PulledSound.h"

namespace zembrolle {
namespace {

// A loader that holds on until the test lets it go, as a crafted file that
// takes seconds to parse would.
struct GatedLoader {
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  std::promise<QThread*> loadingThread;

  MediaLoad::Loader loader() {
    return [this, opened = opened](const QString&) -> LoadedMedia {
      loadingThread.set_value(QThread::currentThread());
      opened.wait();
      return std::vector<float>(100, 0.5f);
    };
  }
};

TEST(MediaLoad, TheEventLoopTurnsWhileASlowFileIsReadAndTheResultComesOnTheAskersThread) {
  GatedLoader slow;
  QObject context;
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(1);
  QThread* readyOn = nullptr;
  auto load = MediaLoad::start("slow.wav", &context, [&] { readyOn = QThread::currentThread(); }, slow.loader());
  EXPECT_EQ(load->path(), "slow.wav");
  EXPECT_NE(slow.loadingThread.get_future().get(), QThread::currentThread()) << "the file is read on another thread";

  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; })) << "timers fire while the file is read";
  EXPECT_FALSE(load->waitFor(0));
  EXPECT_EQ(readyOn, nullptr);

  slow.gate.set_value();
  ASSERT_TRUE(load->waitFor(10'000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return readyOn != nullptr; }));
  EXPECT_EQ(readyOn, QThread::currentThread());
  const LoadedMedia media = load->take();
  ASSERT_TRUE(std::holds_alternative<std::vector<float>>(media));
  EXPECT_EQ(std::get<std::vector<float>>(media).size(), 100u);
}

TEST(MediaLoad, ACancelledLoadIsNeverReported) {
  GatedLoader slow;
  bool reported = false;
  std::shared_ptr<MediaLoad> load;
  {
    QObject context;
    load = MediaLoad::start("slow.wav", &context, [&] { reported = true; }, slow.loader());
    load->cancel();
  }
  slow.gate.set_value();
  ASSERT_TRUE(load->waitFor(10'000));
  QTest::qWait(50);
  EXPECT_FALSE(reported);
}

// Commands given to a player while its file is still read act once it is
// ready, as they would have on a file read at once.
TEST(MediaPlayerLoading, CommandsGivenWhileTheFileIsReadActWhenItIsReady) {
  test::MediaFolder folder;
  const QString good = folder.write("good.wav", test::clipBytes(0.2));
  const QString broken = folder.write("broken.mid", test::randomBytes(3000, 1));
  struct Case {
    const char* name;
    QString file;
    std::vector<PlayerCommand> commands;
    bool plays;
    std::vector<int> reports;
  };
  using enum PlayerCommand;
  const Case cases[] = {
      {"a Play plays once the file is ready", good, {Open, Prev, Play}, true, {MediaPlayer::Successful}},
      {"a Pause takes the Play back", good, {Open, Play, Pause}, false, {}},
      {"a Play after the Pause stands", good, {Open, Play, Stop, Play}, true, {MediaPlayer::Successful}},
      {"a damaged file answers the Play with failure", broken, {Open, Play}, false, {MediaPlayer::Failure}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::PulledSound sound;
    sound.engine.setLoadPatienceMillis(0);
    MediaPlayer player(sound.engine, c.file);
    std::vector<int> reports;
    QObject::connect(&player, &MediaPlayer::done, [&](int code) { reports.push_back(code); });
    for (PlayerCommand command : c.commands) player.command(command);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isLoading(); }));
    EXPECT_EQ(player.isPlaying(), c.plays);
    sound.output->pull(0.5);
    EXPECT_EQ(reports, c.reports);
  }
}

// The crafted song of four megabytes in the pupils' folder: Open returns
// before it is parsed and the event loop turns while it is.
TEST(MediaPlayerLoading, ACraftedSongIsParsedWhileTheWindowAnswers) {
  test::PulledSound sound;
  sound.engine.setLoadPatienceMillis(0);
  MediaPlayer player(sound.engine, test::regressionPath("midi_song", "dense-note-ons-4mib.mid"));
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(0);
  player.command(PlayerCommand::Open);
  player.command(PlayerCommand::Play);
  EXPECT_TRUE(player.isLoading()) << "Open waited for the song";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isLoading(); }, 60'000));
  EXPECT_GT(ticks, 0) << "no event was handled while the song was parsed";
}

}  // namespace
}  // namespace zembrolle
