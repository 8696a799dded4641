// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's keyboard drawn: the Italian keys coloured by how often each
// was got wrong, or by how long the pupil took to find it, with the figure
// printed on the key and a legend under it; on screen and on paper alike.

#include <QRectF>
#include <QString>

#include "resultsview/KeyboardFigures.h"
#include "typing/ItalianKeyboard.h"

class QPainter;

namespace zembrolle {

enum class HeatView { Errors, Times };

// Draws the keyboard and its legend into `area`, as large as fits,
// centred; `marked` (an index of keyboard::italianKeys(), or -1) gets a
// thick outline.
void paintHeatKeyboard(QPainter& painter, const QRectF& area, const KeyboardFigures& figures, HeatView view,
                       int marked = -1);
// Where key `index` lies when the keyboard is drawn into `area`.
QRectF heatKeyRect(const QRectF& area, int index);
// The key at `point` of a keyboard drawn into `area`, -1 for none.
int heatKeyAt(const QRectF& area, const QPointF& point);
// Height over width of the drawing, legend included.
double heatKeyboardAspect();

// What a key says on its cap: "Q", "1 !", "Invio"; nothing on the space bar.
QString keyCaption(const keyboard::Key& key);

}  // namespace zembrolle
