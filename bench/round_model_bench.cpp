// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The round model alone: whole 40-item rounds played in virtual time, one
// frame every 1/60 s, with players and a window that do nothing. Each
// benchmark reports rounds per second of processor time.
#include <benchmark/benchmark.h>

#include <QString>

#include "content/UniformRandom.h"
#include "round/Round.h"
#include "round/RoundOutlet.h"

namespace zembrolle {
namespace {

constexpr double Frame = 1.0 / 60.0;

struct SilentWindow : RoundListener, PlayerCommands {
  void setHeader(const QString&) override {}
  void hideWindow() override {}
  void showNoLevelMessage() override {}
  void showWrongKey() override {}
  void showItemCompleted() override {}
  void endOfRound() override {}
  void roundFinished() override {}
  void send(Player, PlayerCommand) override {}
};

// A pupil who types nothing, or who types each item right after
// `typingDelay` seconds of its fall.
struct Pupil {
  bool types = false;
  double typingDelay = 0;
};

void prepare(GameState& state, int level, const QString& description) {
  state.Velocita = 3;  // the calibration's lowest result, the usual one
  state.Livello = level;
  state.NomeAlunno = QStringLiteral("Rossi Mario");
  state.DescrLivello = description;
  state.Messaggio = QStringLiteral("START per iniziare!\r\n");  // the instructions were shown
}

// Plays one round to its end; returns the frames it took.
long playRound(Round& round, RoundOutlet& outlet, const Pupil& pupil, double& now) {
  round.activate(now);
  outlet.deliver(round.takeEvents());
  long frames = 0;
  const RoundVariables& v = round.variables();
  int typedItem = 0;
  double fallStart = 0;
  while (round.running()) {
    now += Frame;
    round.advance(now);
    outlet.deliver(round.takeEvents());
    ++frames;
    if (!pupil.types || !round.falling()) continue;
    if (typedItem != v.Indice) {
      typedItem = v.Indice;
      fallStart = now;
    } else if (now - fallStart >= pupil.typingDelay && v.PosCarattere >= 1) {
      const QString& item = v.Elementi[static_cast<std::size_t>(v.Indice)];
      if (v.PosCarattere <= item.size()) {
        round.keyPressed(item[v.PosCarattere - 1]);
        outlet.deliver(round.takeEvents());
      }
    }
  }
  return frames;
}

void runRounds(benchmark::State& bench, int level, const QString& description, Pupil pupil) {
  GameState state;
  prepare(state, level, description);
  UniformRandom random;
  SilentWindow window;
  std::uint32_t seed = 1;
  Round round(state, random, [&seed] { return seed++; });
  RoundOutlet outlet(window, window);
  round.loadPass();
  outlet.deliver(round.takeEvents());
  double now = 1000.0;
  long frames = 0;
  for (auto _ : bench) {
    state.TempoTrascorso = 0;
    frames += playRound(round, outlet, pupil, now);
  }
  bench.counters["rounds/s"] = benchmark::Counter(static_cast<double>(bench.iterations()),
                                                  benchmark::Counter::kIsRate);
  bench.counters["frames/round"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(bench.iterations()));
}

void NobodyTyping(benchmark::State& bench) {
  runRounds(bench, 1, QStringLiteral("Liv.1 - 1 LETTERA MAIUSCOLA"), {});
}
void PupilTypesEveryItemAfterOneSecond(benchmark::State& bench) {
  runRounds(bench, 5, QStringLiteral("Liv.5 - 3 LETTERE MAIUSCOLE"), {true, 1.0});
}

BENCHMARK(NobodyTyping)->Unit(benchmark::kMillisecond);
BENCHMARK(PupilTypesEveryItemAfterOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zembrolle

BENCHMARK_MAIN();
