// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The outline of a key cap of the Italian keyboard, as every keyboard the
// programs draw shows it: the keys a little apart, their corners rounded,
// the Return key one piece over two rows. Only the outline: colours and
// labels are each picture's own.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "typing/ItalianKeyboard.h"

namespace zembrolle::keyboard {

inline constexpr double KeyGap = 0.08;  // between two keys, in key widths

// Where `key` lies when the keyboard's top left corner is at `origin` and
// a key width is `unit` pixels: the key's own row, its gap left out.
QRectF keyCapRect(const Key& key, const QPointF& origin, double unit);
// The cap of `key` drawn in `rect` (as keyCapRect gives it): rounded, and
// for the Return key reaching down into the next row, narrower there.
QPainterPath keyShape(const Key& key, const QRectF& rect, double unit);

}  // namespace zembrolle::keyboard
