// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays media files through the game's players and waits for their ends.
//
//   zb_play [--idle] [--timeout SECONDS] FILE...
//
// Every file is opened and all are started together; each end is printed as
// "FILE: done CODE". The exit status is 0 when every file played to its end,
// 1 when a file could not be opened, 2 when the time ran out first. With
// --idle the files are opened and the sound device too, but nothing is
// played, for as long as the longest file would last: a check that the
// output is silent when no player plays.
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "audio/player/AudioEngine.h"
#include "audio/player/MediaPlayer.h"

using zembrolle::AudioEngine;
using zembrolle::MediaPlayer;
using zembrolle::PlayerCommand;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  bool idle = false;
  double timeout = 30;
  QStringList files;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--idle") {
      idle = true;
    } else if (args[i] == "--timeout" && i + 1 < args.size()) {
      timeout = args[++i].toDouble();
    } else {
      files << args[i];
    }
  }
  if (files.isEmpty()) {
    std::fprintf(stderr, "usage: zb_play [--idle] [--timeout SECONDS] FILE...\n");
    return 2;
  }

  int status = 0;
  int waiting = 0;
  double longest = 0;
  AudioEngine engine;
  engine.setLoadPatienceMillis(60'000);  // no window to keep answering: each file is read before going on
  std::vector<std::unique_ptr<MediaPlayer>> players;
  for (const QString& file : files) {
    auto player = std::make_unique<MediaPlayer>(engine, file);
    player->command(PlayerCommand::Open);
    if (!player->isOpen()) {
      std::printf("%s: cannot be opened\n", qPrintable(file));
      status = 1;
      continue;
    }
    longest = std::max(longest, player->length());
    QObject::connect(player.get(), &MediaPlayer::done, [&, file](int code) {
      std::printf("%s: done %d\n", qPrintable(file), code);
      std::fflush(stdout);
      if (code != MediaPlayer::Successful) status = 1;
      if (--waiting == 0) app.quit();
    });
    ++waiting;
    players.push_back(std::move(player));
  }
  if (players.empty()) return status;

  if (idle) {
    engine.startOutput();
    std::printf("output: %s\n", engine.outputDriver().c_str());
    std::fflush(stdout);
    QTimer::singleShot(static_cast<int>(longest * 1000) + 500, &app, &QCoreApplication::quit);
    app.exec();
    return status;
  }
  for (auto& player : players) player->command(PlayerCommand::Play);
  std::printf("output: %s\n", engine.outputDriver().c_str());
  std::fflush(stdout);

  bool timedOut = false;
  QTimer::singleShot(static_cast<int>(timeout * 1000), &app, [&] {
    timedOut = true;
    app.quit();
  });
  app.exec();
  if (timedOut) {
    std::printf("timed out\n");
    return 2;
  }
  return status;
}
