// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/widgets/KeyboardView.h"

#include <QPainter>

#include "typing/KeyShape.h"

namespace zembrolle {

using keyboard::Finger;
using keyboard::Key;

namespace {
// The margin kept on every side of the keys, in key units.
constexpr double Border = 0.2;   // round the keyboard, in key units
const QColor LitFill(255, 240, 60);
const QColor LitEdge(230, 40, 30);

QFont labelFont(double pixels) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  // Truncated to whole pixels, never below 1.
  f.setPixelSize(std::max(1, static_cast<int>(pixels)));
  return f;
}
}  // namespace

KeyboardView::KeyboardView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Tastiera"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Each finger has its own fill, so the pupil sees which finger owns a key; a value outside the
// switch gets light grey.
QColor KeyboardView::fingerColour(Finger finger) {
  switch (finger) {
    case Finger::LeftPinky: return {240, 150, 160};
    case Finger::LeftRing: return {245, 190, 120};
    case Finger::LeftMiddle: return {235, 225, 120};
    case Finger::LeftIndex: return {150, 215, 140};
    case Finger::Thumb: return {200, 200, 205};
    case Finger::RightIndex: return {130, 210, 225};
    case Finger::RightMiddle: return {150, 170, 240};
    case Finger::RightRing: return {200, 160, 240};
    case Finger::RightPinky: return {240, 160, 215};
  }
  return Qt::lightGray;
}

// An unchanged key returns early and skips a repaint. The chord is looked up once here, not on
// every paint.
void KeyboardView::setLit(std::optional<QChar> c) {
  if (c == lit_) return;
  lit_ = c;
  chord_ = c ? keyboard::chordFor(*c) : std::nullopt;
  update();
}

void KeyboardView::paintKey(QPainter& p, const Key& key, const QRectF& rect, double unit, bool lit) {
  const QPainterPath shape = keyboard::keyShape(key, rect, unit);
  // A lit key gets a red edge three times as thick as an unlit one's.
  p.setPen(QPen(lit ? LitEdge : QColor(40, 40, 50), lit ? unit * 0.09 : unit * 0.03));
  p.setBrush(lit ? LitFill : fingerColour(key.finger));
  p.drawPath(shape);
  const QColor ink(20, 20, 30);
  // Labels keep a small inset from the key's edges.
  const QRectF inner = rect.adjusted(unit * 0.1, unit * 0.04, -unit * 0.1, -unit * 0.04);
  p.setPen(ink);
  if (!key.label.isEmpty()) {
    // Font by label length: one character 0.6 of a key, two 0.42, longer labels 0.26.
    p.setFont(labelFont(unit * (key.label.size() > 2 ? 0.26 : key.label.size() == 1 ? 0.6 : 0.42)));
    p.drawText(inner, Qt::AlignCenter, key.label);
  } else if (key.base.isLetter() && key.shift == key.base.toUpper()) {
    // A letter key shows its capital alone, as the keys themselves do.
    p.setFont(labelFont(unit * 0.5));
    // The capital sits at the left, vertically centred; an AltGr character, if any, goes small and
    // bluish at the bottom right.
    p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, QString(key.shift));
    if (!key.altGr.isNull()) {
      p.setFont(labelFont(unit * 0.26));
      p.setPen(QColor(70, 70, 110));
      p.drawText(inner, Qt::AlignRight | Qt::AlignBottom, QString(key.altGr));
    }
  } else if (!key.base.isNull() && key.base != u' ') {
    // Other printable keys show the shifted character top left and the base one bottom left; the
    // space bar and keys with no base character get no text.
    p.setFont(labelFont(unit * 0.36));
    if (!key.shift.isNull()) p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString(key.shift));
    p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, QString(key.base));
    if (!key.altGr.isNull()) {
      p.setFont(labelFont(unit * 0.26));
      p.setPen(QColor(70, 70, 110));
      p.drawText(inner, Qt::AlignRight | Qt::AlignBottom, QString(key.altGr));
    }
  }
  if (key.name == u"AC04" || key.name == u"AC07") {
    // The bumps the index fingers find without looking.
    p.setPen(QPen(ink, unit * 0.06, Qt::SolidLine, Qt::RoundCap));
    // Drawn just above the key's bottom edge, 0.2 of a key wide and centred.
    const double y = rect.bottom() - unit * 0.09;
    p.drawLine(QPointF(rect.center().x() - unit * 0.1, y), QPointF(rect.center().x() + unit * 0.1, y));
  }
}

QRectF KeyboardView::keyRect(int index) const {
  const Key& key = keyboard::italianKeys()[static_cast<std::size_t>(index)];
  // The unit is the largest key size at which all columns and rows, plus the border on both sides,
  // fit the widget both across and down; the tighter of the two wins.
  const double unit = std::min(width() / (keyboard::Width + 2 * Border), height() / (keyboard::Rows + 2 * Border));
  // The keys alone, without the border, are centred in the space left over.
  const QPointF origin((width() - keyboard::Width * unit) / 2, (height() - keyboard::Rows * unit) / 2);
  return keyboard::keyCapRect(key, origin, unit);
}

void KeyboardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(24, 24, 40));
  // The same formula as in keyRect, so outline widths and font sizes match the rectangles the keys
  // are drawn in.
  const double unit = std::min(width() / (keyboard::Width + 2 * Border), height() / (keyboard::Rows + 2 * Border));
  const std::vector<Key>& keys = keyboard::italianKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int index = static_cast<int>(i);
    // A key is lit when it is the chord's key or its modifier, so a capital lights both the letter
    // and its shift key.
    const bool lit = chord_ && (chord_->key == index || chord_->modifier == index);
    paintKey(p, keys[i], keyRect(index), unit, lit);
  }
}

}  // namespace zembrolle
