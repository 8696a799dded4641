// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QRect>

namespace zembrolle {

// Draws the raised frame, line width 11, round `control` (window
// coordinates in pixels; the frame's geometry is worked out in twips).
void paintBevel(QPainter& painter, const QRect& control);

}  // namespace zembrolle
