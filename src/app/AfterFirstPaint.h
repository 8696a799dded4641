// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs some work once a window has first reached the screen, so that
// start-up shows the window before doing what the pupil does not see.

#include <functional>

class QWidget;

namespace zembrolle {

// Calls `work` once, right after the first paint of `widget` (whatever
// makes it paint: showing it, exposing it), or after `latestMillis` if the
// widget has not painted by then. Nothing runs if the widget goes first.
void afterFirstPaint(QWidget* widget, std::function<void()> work, int latestMillis = 2000);

}  // namespace zembrolle
