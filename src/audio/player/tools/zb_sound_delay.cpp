// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long after the program says so a sound is heard, and a halted one
// falls silent, measured on what the sound server plays (the monitor of
// its default device, recorded in the same process on the same clock).
//
//   zb_sound_delay [--times N] EXPLOSION MUSIC
//   zb_sound_delay --seamless SMOOTH-CLIP SILENT-CLIP
//
// The explosion is started N times over the open, quiet device; the music
// is halted N times a second after it starts; then the explosion is
// started again each time it reports its end, as the game's music is, N
// times. Each delay is printed in milliseconds ("start 34.2", "stop
// 28.9", "restart 3.1": the silence between the end and the new start),
// then the medians ("median start 34.2 stop 28.9 restart 3.1"), and
// "output: DRIVER". Exit status 1 when a sound was not heard at all.
//
// With --seamless the smooth clip (a wave that never steps by more than a
// few units from one sample to the next) plays once while the silent clip
// is started and stopped every 40 ms, each time writing over what is
// queued: what is heard must be the smooth clip whole, every sample once
// and in its place ("seamless: F frames heard of F, largest step S").
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <thread>
#include <vector>

#include "audio/player/AudioEngine.h"
#include "audio/player/MediaPlayer.h"

using zembrolle::AudioEngine;
using zembrolle::MediaPlayer;
using zembrolle::PlayerCommand;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Rate = 44100;
constexpr int ReadFrames = 128;
// A sample this loud is sound; this long below it is silence.
constexpr int Loud = 1000;
constexpr double QuietSeconds = 0.03;

class Recorder {
 public:
  bool start() {
    pa_sample_spec spec{PA_SAMPLE_S16NE, Rate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = ReadFrames * sizeof(std::int16_t);
    int error = 0;
    simple_ = pa_simple_new(nullptr, "zb_sound_delay", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "delay", &spec,
                            nullptr, &attr, &error);
    if (!simple_) {
      std::fprintf(stderr, "cannot record the sound server: %s\n", pa_strerror(error));
      return false;
    }
    thread_ = std::thread([this] { loop(); });
    return true;
  }
  ~Recorder() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (simple_) pa_simple_free(simple_);
  }

  // Forgets what was recorded: the server's timing settles once the
  // output is open, and the recording is dated from then on.
  void restart() {
    std::lock_guard lock(mutex_);
    samples_.clear();
    start_.reset();
  }
  // When the sound was first loud after `from`.
  std::optional<double> firstLoud(Clock::time_point from) { return find(from, true); }
  // When a sound starts after a fifth of a second of quiet, from `from` on.
  std::vector<double> onsets(Clock::time_point from) {
    constexpr int Hush = 3000, HushFrames = Rate / 5;
    std::lock_guard lock(mutex_);
    std::vector<double> found;
    if (!start_) return found;
    int hushed = HushFrames;  // the recording starts in silence
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const double at = millisAfter(from, i);
      const int level = std::abs(samples_[i]);
      if (at >= 0 && level >= Hush && hushed >= HushFrames) found.push_back(at);
      hushed = level < Hush ? hushed + 1 : 0;
    }
    return found;
  }
  // From the first sound to the last: how many samples, and the largest
  // step between neighbours.
  std::pair<std::int64_t, int> heardWhole() {
    std::lock_guard lock(mutex_);
    auto loud = [](std::int16_t v) { return v != 0; };
    auto first = std::find_if(samples_.begin(), samples_.end(), loud);
    if (first == samples_.end()) return {0, 0};
    auto last = std::find_if(samples_.rbegin(), samples_.rend(), loud).base();
    int step = 0;
    for (auto it = first; it + 1 < last; ++it) step = std::max(step, std::abs(int{it[1]} - int{it[0]}));
    return {last - first, step};
  }
  // When it first fell silent after `from`, for QuietSeconds.
  std::optional<double> firstQuiet(Clock::time_point from) { return find(from, false); }

 private:
  void loop() {
    std::vector<std::int16_t> buffer(ReadFrames);
    while (!stop_) {
      int error = 0;
      if (pa_simple_read(simple_, buffer.data(), buffer.size() * sizeof(std::int16_t), &error) < 0) return;
      const auto now = Clock::now();
      std::lock_guard lock(mutex_);
      samples_.insert(samples_.end(), buffer.begin(), buffer.end());
      // The server hands recorded sound over late, sometimes in bursts, never
      // early: the earliest any sample arrived, for its place in the
      // recording, dates the recording's start.
      const auto start = now - std::chrono::microseconds(static_cast<std::int64_t>(samples_.size()) * 1000000 / Rate);
      if (!start_ || start < *start_) start_ = start;
    }
  }

  // Milliseconds from `from` to when sample `i` was heard (under the lock, once dated).
  double millisAfter(Clock::time_point from, std::size_t i) const {
    const auto at = *start_ + std::chrono::microseconds(static_cast<std::int64_t>(i) * 1000000 / Rate);
    return std::chrono::duration<double, std::milli>(at - from).count();
  }

  std::optional<double> find(Clock::time_point from, bool loud) {
    std::lock_guard lock(mutex_);
    if (!start_) return std::nullopt;
    int quiet = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const double at = millisAfter(from, i);
      // From a little before: a sound heard too early shows as a negative delay.
      if (at < -300) continue;
      const bool isLoud = std::abs(samples_[i]) >= Loud;
      if (loud && isLoud) return at;
      quiet = isLoud ? 0 : quiet + 1;
      if (!loud && quiet >= QuietSeconds * Rate) return at - QuietSeconds * 1000;
    }
    return std::nullopt;
  }

  pa_simple* simple_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::int16_t> samples_;
  std::optional<Clock::time_point> start_;
};

int playSeamless(QCoreApplication& app, Recorder& recorder, MediaPlayer& smooth, MediaPlayer& silent) {
  QTimer toggle;
  toggle.setInterval(40);
  bool on = false;
  QObject::connect(&toggle, &QTimer::timeout, [&] {
    on = !on;
    if (on) silent.command(PlayerCommand::Prev);
    silent.command(on ? PlayerCommand::Play : PlayerCommand::Stop);
  });
  QObject::connect(&smooth, &MediaPlayer::done, [&] {
    toggle.stop();
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
  });
  QTimer::singleShot(3000, [&] {
    recorder.restart();
    smooth.command(PlayerCommand::Play);
    toggle.start();
  });
  app.exec();
  const auto [frames, step] = recorder.heardWhole();
  const auto expected = static_cast<std::int64_t>(std::llround(smooth.length() * Rate));
  std::printf("seamless: %lld frames heard of %lld, largest step %d\n", static_cast<long long>(frames),
              static_cast<long long>(expected), step);
  return std::llabs(frames - expected) <= 2 && step <= 16 ? 0 : 1;
}

double median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The moments the explosion was started and the music halted, and when
// the explosion's restarts at its end began.
struct Trials {
  std::vector<Clock::time_point> starts, stops;
  Clock::time_point loopFrom;
};

Trials runTrials(QCoreApplication& app, Recorder& recorder, MediaPlayer& explosion, MediaPlayer& music, int times) {
  Trials t;
  int restartsLeft = 0;
  QObject::connect(&explosion, &MediaPlayer::done, [&](int code) {
    if (code != MediaPlayer::Successful || restartsLeft == 0) return;
    --restartsLeft;
    explosion.command(PlayerCommand::Prev);
    explosion.command(PlayerCommand::Play);
  });
  int step = 0;
  QTimer timer;
  // Every 700 ms one thing happens: the explosion starts over a quiet
  // device, the music starts, the music is halted a second later.
  timer.setInterval(700);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const int trial = step / 4;
    const int phase = step % 4;
    ++step;
    if (trial == times) {
      timer.stop();
      // The explosion over and over, as the music at its end.
      restartsLeft = times;
      t.loopFrom = Clock::now();
      explosion.command(PlayerCommand::Prev);
      explosion.command(PlayerCommand::Play);
      const int length = static_cast<int>(explosion.length() * 1000);
      QTimer::singleShot((times + 1) * length + 700, &app, &QCoreApplication::quit);
      return;
    }
    if (phase == 0) {
      explosion.command(PlayerCommand::Prev);
      t.starts.push_back(Clock::now());
      explosion.command(PlayerCommand::Play);
    } else if (phase == 1) {
      explosion.command(PlayerCommand::Stop);
    } else if (phase == 2) {
      music.command(PlayerCommand::Play);
    } else {
      t.stops.push_back(Clock::now());
      music.command(PlayerCommand::Stop);
    }
  });
  // The device is open and quiet for a while first, as before a round: a
  // sound server's device that was idle can take a moment or two to follow
  // a new stream, whatever the output.
  QTimer::singleShot(500, [&] { recorder.restart(); });
  QTimer::singleShot(3000, &timer, qOverload<>(&QTimer::start));
  app.exec();
  return t;
}

// Prints each delay heard and their medians; 1 when one was not heard.
int reportDelays(Recorder& recorder, MediaPlayer& explosion, const Trials& t, int times) {
  int status = 0;
  auto delays = [&](const char* what, const std::vector<Clock::time_point>& moments, bool loud) {
    std::vector<double> found;
    for (const auto& at : moments) {
      if (auto delay = loud ? recorder.firstLoud(at) : recorder.firstQuiet(at)) {
        std::printf("%s %.1f\n", what, *delay);
        found.push_back(*delay);
      } else {
        std::printf("%s not heard\n", what);
        status = 1;
      }
    }
    return found;
  };
  const std::vector<double> startDelays = delays("start", t.starts, true);
  const std::vector<double> stopDelays = delays("stop", t.stops, false);
  // Onset to onset is the explosion's length and the silence between.
  std::vector<double> gaps;
  const std::vector<double> onsets = recorder.onsets(t.loopFrom);
  for (std::size_t i = 1; i < onsets.size(); ++i) {
    gaps.push_back(onsets[i] - onsets[i - 1] - explosion.length() * 1000);
    std::printf("restart %.1f\n", gaps.back());
  }
  if (gaps.size() != static_cast<std::size_t>(times)) {
    std::printf("restarts heard %zu of %d\n", gaps.size(), times);
    status = 1;
  }
  std::printf("median start %.1f stop %.1f restart %.1f\n", median(startDelays), median(stopDelays), median(gaps));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  int times = 5;
  bool seamless = false;
  if (!args.isEmpty() && args[0] == "--seamless") {
    seamless = true;
    args = args.mid(1);
  } else if (args.size() >= 2 && args[0] == "--times") {
    times = std::max(1, args[1].toInt());
    args = args.mid(2);
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: zb_sound_delay [--times N] EXPLOSION MUSIC\n"
                         "       zb_sound_delay --seamless SMOOTH-CLIP SILENT-CLIP\n");
    return 2;
  }
  Recorder recorder;
  if (!recorder.start()) return 2;
  AudioEngine engine;
  engine.setLoadPatienceMillis(60'000);
  MediaPlayer explosion(engine, args[0]);
  MediaPlayer music(engine, args[1]);
  explosion.command(PlayerCommand::Open);
  music.command(PlayerCommand::Open);
  if (!explosion.isOpen() || !music.isOpen()) {
    std::fprintf(stderr, "the files cannot be opened\n");
    return 2;
  }
  engine.startOutput();
  std::printf("output: %s\n", engine.outputDriver().c_str());
  if (seamless) return playSeamless(app, recorder, explosion, music);

  const Trials trials = runTrials(app, recorder, explosion, music, times);
  return reportDelays(recorder, explosion, trials, times);
}
