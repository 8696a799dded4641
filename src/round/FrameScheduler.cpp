// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/FrameScheduler.h"

#include <algorithm>
#include <cmath>

#include "round/FramePlan.h"
#include "shared/Trace.h"

namespace zembrolle {

FrameScheduler::Wake FrameScheduler::next(const Round& round, bool timerActive, const PixelRow& pixelRow) {
  if (round.falling()) {
    if (timerActive) return {Wake::Kind::Keep};
    // Frames are due on a grid one refresh apart, laid from the fall's first
    // frame: a late frame does not delay the ones after it, and a frame drawn
    // at once for a key leaves the grid where it was.
    const double t = clock_();
    if (!nextFrame_) nextFrame_ = t;
    if (*nextFrame_ - t < framePeriod_ / 2)
      *nextFrame_ += framePeriod_ * std::ceil((t - *nextFrame_) / framePeriod_ + 0.5);
    // The grid stays where it is: a key may speed the item up before then.
    const double due = *nextFrame_ + framePeriod_ * unchangedFrames(round, pixelRow);
    return {Wake::Kind::In, static_cast<int>(std::ceil((due - t) * 1000.0))};
  }
  nextFrame_.reset();
  if (const auto deadline = round.nextDeadline()) {
    const double wait = std::max(0.0, *deadline - clock_());
    return {Wake::Kind::In, static_cast<int>(std::ceil(wait * 1000.0))};
  }
  return {Wake::Kind::Never};
}

int FrameScheduler::unchangedFrames(const Round& round, const PixelRow& pixelRow) const {
  // Up to half a second of frames: a key draws a frame at once anyway.
  constexpr int MostFramesPassed = 30;
  const RowAt rowAt = [&](double at) -> std::optional<long> {
    const std::optional<double> y = round.fallingY(at);
    if (!y) return std::nullopt;
    return pixelRow(*y);
  };
  const std::optional<long> drawn = rowAt(lastStepAt_);
  if (!drawn) return 0;
  const int passed = framesUnchanged(rowAt, *drawn, *nextFrame_, framePeriod_, MostFramesPassed);
  if (passed > 0) ZB_TRACE("frames unchanged" << passed);
  return passed;
}

}  // namespace zembrolle
