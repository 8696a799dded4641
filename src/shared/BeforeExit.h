// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Work to finish when the program ends through exit() (the toolkit calls it
// when its display goes away), before anything static is destroyed.
//
// A function given to atexit() runs only after every static object made
// later than its registration has been destroyed: the results writer, still
// at work on its own thread, would meet the statics it first made there
// already gone. The objects of a thread's own storage are destroyed first,
// before any static one, so the work is held by one of those on the calling
// thread.

#include <functional>

namespace zembrolle {

// Runs `work` once, when this thread calls exit() or main() returns; a later
// call replaces it, an empty one cancels it. Call it from the main thread.
void runBeforeStaticsGo(std::function<void()> work);

}  // namespace zembrolle
