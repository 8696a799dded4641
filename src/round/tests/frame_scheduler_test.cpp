// The game window steps the round at the end of each pause, and while an
// item falls at the refreshes worth drawing, on a grid a late frame does not
// shift; all in virtual time.
#include "round_fixture.h"

#include <cmath>

#include "round/FrameScheduler.h"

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
