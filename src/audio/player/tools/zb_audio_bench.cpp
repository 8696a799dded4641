// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what the audio layer costs: resident memory after each step of
// the game's use of its players (soundfont loaded, everything playing) and
// processor time while playing, while idle with the device open, and after
// the idle device was closed.
//
//   zb_audio_bench MEDIA-FOLDER
//
// The sound output is whatever SDL finds (SDL_AUDIODRIVER chooses one).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

#include "audio/player/AudioEngine.h"
#include "audio/player/GamePlayers.h"

using namespace zembrolle;

namespace {

long statusKilobytes(const char* field) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long value = -1;
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, field, std::strlen(field)) == 0) value = std::atol(line + std::strlen(field));
  }
  std::fclose(f);
  return value;
}

void report(const char* step) {
  std::printf("%-44s RSS %6.1f MB   peak %6.1f MB\n", step,
              static_cast<double>(statusKilobytes("VmRSS:")) / 1024.0,
              static_cast<double>(statusKilobytes("VmHWM:")) / 1024.0);
  std::fflush(stdout);
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void wait(int millis) {
  QEventLoop loop;
  QTimer::singleShot(millis, &loop, &QEventLoop::quit);
  loop.exec();
}

void measureCpu(const char* what, int millis) {
  const double before = cpuSeconds();
  QElapsedTimer clock;
  clock.start();
  wait(millis);
  const double used = cpuSeconds() - before;
  const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
  std::printf("%-44s CPU %5.2f %% of one core over %.1f s\n", what, 100.0 * used / seconds, seconds);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2 || !QDir::setCurrent(argv[1])) {
    std::fprintf(stderr, "usage: zb_audio_bench MEDIA-FOLDER\n");
    return 2;
  }
  report("start");
  AudioEngine engine;
  engine.setLoadPatienceMillis(60'000);  // the figures below are of files read and a soundfont loaded
  GamePlayers players(engine);
  report("three players made");
  const Player all[] = {Player::Mci33, Player::MciDiscesa, Player::MciEsplosione};
  QElapsedTimer clock;
  clock.start();
  for (Player p : all) players.send(p, PlayerCommand::Open);
  std::printf("opening the three files took %lld ms\n", static_cast<long long>(clock.restart()));
  report("three files open (soundfont loaded)");
  for (Player p : all) players.send(p, PlayerCommand::Play);
  std::printf("starting them (device opened) took %lld ms, output driver: %s\n",
              static_cast<long long>(clock.elapsed()), engine.outputDriver().c_str());
  measureCpu("music, falling tune and explosion playing", 1500);
  report("after playing all three");
  players.send(Player::MciDiscesa, PlayerCommand::Stop);
  players.send(Player::MciEsplosione, PlayerCommand::Stop);
  measureCpu("music alone playing", 3000);
  report("after playing the music");
  players.send(Player::Mci33, PlayerCommand::Pause);
  wait(500);  // let the last notes ring out
  measureCpu("all paused, device still open", 3000);
  wait(AudioEngine::IdleCloseMillis);
  std::printf("device open after idle wait: %s\n", engine.outputOpen() ? "yes" : "no");
  measureCpu("all paused, device closed", 3000);
  report("end");
  return 0;
}
