// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The instructions screen: title, rules and how to start, written into the
// surface labels.

#include <QSizeF>
#include <QString>

#include "mainwindow/SurfaceLabels.h"
#include "shared/GameState.h"

namespace zembrolle {

// Builds the three blocks into the labels (sized to a surface of
// `surfaceTwips`), leaving the last block in `Messaggio`.
void showInstructions(SurfaceLabels& labels, GameState& state, QSizeF surfaceTwips);

}  // namespace zembrolle
