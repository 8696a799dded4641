// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window steps the round at the end of each pause, and while an
// item falls at the refreshes worth drawing, on a grid a late frame does not
// shift; all in virtual time.
#include "round_fixture.h"

#include <cmath>

#include "round/FrameScheduler.h"
#include "round/Surface.h"

using namespace zembrolle;
using namespace zembrolle::testing;

namespace {

class FrameSchedulerTest : public RoundTest {
 protected:
  FrameSchedulerTest() { frames.setRefreshRate(60); }
  FrameScheduler::Wake next(bool timerActive = false) { return frames.next(round, timerActive, row); }
  // A fine surface by default: every frame of a fall moves the item.
  FrameScheduler::PixelRow row = [](double y) { return std::lround(y * 1000); };
  FrameScheduler frames{[this] { return now; }};
};

}  // namespace

TEST_F(FrameSchedulerTest, OutsideAFallTheStepComesAtThePausesEndAndNeverOnceTheRoundIsOver) {
  activate(now);
  const FrameScheduler::Wake opening = next();
  EXPECT_EQ(opening.kind, FrameScheduler::Wake::Kind::In);
  EXPECT_EQ(opening.millis, 500);
  press(QChar(27));  // ignored in the first opening
  runToEnd();
  EXPECT_EQ(next().kind, FrameScheduler::Wake::Kind::Never);
}

TEST_F(FrameSchedulerTest, FramesOfAFallStayOnTheRefreshGridWhenOneIsLate) {
  startWithItems({"ABC"});
  const double first = frames.stepTime();
  advance(first);
  FrameScheduler::Wake wake = next();
  EXPECT_EQ(wake.kind, FrameScheduler::Wake::Kind::In);
  EXPECT_EQ(wake.millis, 17);
  EXPECT_EQ(next(true).kind, FrameScheduler::Wake::Kind::Keep);  // a timer already runs
  now = first + 1.5 * frames.framePeriod();  // the frame came half a refresh late
  advance(frames.stepTime());
  wake = next();
  EXPECT_EQ(wake.millis, static_cast<int>(std::ceil(0.5 * frames.framePeriod() * 1000)));
}

TEST_F(FrameSchedulerTest, ASlowItemSleepsThroughTheFramesThatWouldNotMoveItByARow) {
  row = [](double y) { return std::lround(y); };  // a coarse surface: one row per character unit
  startWithItems({"ABC"});
  advance(frames.stepTime());
  const FrameScheduler::Wake wake = next();
  ASSERT_EQ(wake.kind, FrameScheduler::Wake::Kind::In);
  EXPECT_GT(wake.millis, 2 * 17);
  const double due = now + wake.millis / 1000.0;
  const long drawn = row(*round.fallingY(now));
  EXPECT_NE(row(*round.fallingY(due)), drawn);
  EXPECT_EQ(row(*round.fallingY(due - frames.framePeriod())), drawn);
}

namespace {

// What a round came to: when each item ended and how, and the counters.
struct Outcome {
  std::vector<std::pair<double, int>> itemEnds;  // time, points so far
  int points = 0, errors = 0;
  double end = 0;
};

// The same round: the same points at every item's end, and every end at the
// same moment, up to the millisecond the window's timers count in.
void expectSameRound(const Outcome& a, const Outcome& b) {
  ASSERT_EQ(a.itemEnds.size(), b.itemEnds.size());
  for (std::size_t i = 0; i < a.itemEnds.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "item " << i + 1);
    EXPECT_NEAR(a.itemEnds[i].first, b.itemEnds[i].first, 0.002);
    EXPECT_EQ(a.itemEnds[i].second, b.itemEnds[i].second);
  }
  EXPECT_EQ(a.points, b.points);
  EXPECT_EQ(a.errors, b.errors);
  EXPECT_NEAR(a.end, b.end, 0.002);
}

// A whole round as the game window runs it, in virtual time, on a surface
// `surfaceRows` device pixels high: steps when the scheduler says, and a
// pupil who types odd items 0.7 s after they appear (a wrong key first) and
// lets even ones land.
Outcome playRound(double surfaceRows) {
  GameState state;
  state.Velocita = 4.5;
  state.Livello = 5;
  state.NomeAlunno = QStringLiteral("Rossi Mario");
  state.Messaggio = QStringLiteral("START per iniziare!\r\n");
  UniformRandom random;
  Round round(state, random, [] { return 42u; });
  double now = 0;
  FrameScheduler frames([&now] { return now; });
  frames.setRefreshRate(60);
  const FrameScheduler::PixelRow row = [surfaceRows](double y) {
    return std::lround(y * surfaceRows / surface::ScaleHeight);
  };
  Outcome outcome;
  std::optional<double> keysAt;
  QString keys;
  const auto take = [&] {
    for (const RoundEvent& e : round.takeEvents()) {
      if (e.kind == RoundEvent::Kind::ItemStarted) {
        const int item = round.variables().Indice;
        const QString text = round.variables().Elementi[static_cast<std::size_t>(item)];
        keys = item % 2 ? QStringLiteral("#") + text : QString();
        keysAt = keys.isEmpty() ? std::nullopt : std::optional<double>(now + 0.7);
      }
      if (e.kind == RoundEvent::Kind::ItemEnded || e.kind == RoundEvent::Kind::ItemLanded)
        outcome.itemEnds.emplace_back(now, state.Punti);
    }
  };
  round.activate(now);
  take();
  for (int steps = 0; round.running() && steps < 100000; ++steps) {
    const FrameScheduler::Wake wake = frames.next(round, false, row);
    if (wake.kind == FrameScheduler::Wake::Kind::Never) break;
    const double wakeAt = now + wake.millis / 1000.0;
    if (keysAt && *keysAt <= wakeAt) {
      now = *keysAt;
      round.keyPressed(keys.front(), frames.stepTime());
      keys.remove(0, 1);
      keysAt = keys.isEmpty() ? std::nullopt : std::optional<double>(now + 0.05);
      take();
      round.advance(frames.stepTime());  // the frame drawn at once for a key
      take();
      continue;
    }
    now = wakeAt;
    round.advance(frames.stepTime());
    take();
  }
  outcome.points = state.Punti;
  outcome.errors = state.Errori;
  outcome.end = now;
  return outcome;
}

}  // namespace

// The round's rules are in character units: at the design size and in full
// screen (where the window draws many more frames of a fall, the item
// moving a pixel in more of them) the same keys at the same times give the
// same points, the same errors, and items ending at the same moments.
TEST(RoundAtEverySize, PointsAndTimingAreTheSameAtTheDesignSizeAndInFullScreen) {
  const Outcome design = playRound(464);      // the design surface
  const Outcome fullScreen = playRound(902);  // the same, full screen on 1920 x 1080
  const Outcome small = playRound(400);       // scaled down on a small screen
  ASSERT_EQ(design.itemEnds.size(), 40u);
  EXPECT_GT(design.points, 0);
  EXPECT_EQ(design.errors, 20);
  expectSameRound(fullScreen, design);
  expectSameRound(small, design);
}
