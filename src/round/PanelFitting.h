// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Fitting the six status-bar panels to the window: they keep their
// proportions, together span the window's outer width / 0.99, and the two
// outer panels then share what is left to the bar's own width.

#include <array>
#include <functional>

namespace zembrolle {

using PanelWidths = std::array<double, 6>;

// The caller fits from the design widths at every launch: fitting fitted
// widths again would grow the inner panels at every round, since the
// window's outer width exceeds the bar's.
// `readBack` gives a width as the bar actually keeps it (the bar rounds
// widths to its own unit); the identity when the bar keeps them exactly.
void fitPanelWidths(PanelWidths& widths, double windowWidth, double barWidth,
                    const std::function<double(double)>& readBack = [](double w) { return w; });

}  // namespace zembrolle
