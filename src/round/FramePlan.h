// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// While an item falls, frames are due one display refresh apart. A slow
// item moves less than a pixel in many of them: such a frame would paint
// nothing, and waking up for it costs more than anything it would do.

#include <functional>
#include <optional>

namespace zembrolle {

// The pixel row a frame drawn at a given time would draw the falling item
// on; nothing when the item would have landed by then.
using RowAt = std::function<std::optional<long>(double time)>;

// How many of the frames due at `firstDue`, `firstDue + period`, ... (at
// most `most`) would draw the item on `drawnRow`, where it is drawn now: the
// frame worth waking for is the one after them. A frame in which the item
// would land is never passed over.
int framesUnchanged(const RowAt& rowAt, long drawnRow, double firstDue, double period, int most);

}  // namespace zembrolle
