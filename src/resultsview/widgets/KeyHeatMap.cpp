// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/KeyHeatMap.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "resultsview/KeyDetailsText.h"
#include "typing/ItalianKeyboard.h"

namespace zembrolle {

using keyboard::Key;

// Mouse tracking is on so moves with no button pressed still reach mouseMoveEvent and change the
// hovered key.
KeyHeatMap::KeyHeatMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TastieraDegliErrori"));
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Keys hold one entry per key of the Italian layout from the start, so any index keyAt returns
  // can index them.
  figures_.keys.resize(keyboard::italianKeys().size());
}

void KeyHeatMap::setFigures(KeyboardFigures figures) {
  figures_ = std::move(figures);
  // Resized again after the move, since the figures given may hold a different count. Indices from
  // keyAt stay in range.
  figures_.keys.resize(keyboard::italianKeys().size());
  update();
  // Emitted even when the shown key is the same, so listeners redo its text with the new figures.
  emit shownKeyChanged(shownKey());
}

void KeyHeatMap::setView(HeatView view) {
  // The same view again means no repaint.
  if (view == view_) return;
  view_ = view;
  update();
}

QRectF KeyHeatMap::keyRect(int index) const { return heatKeyRect(QRectF(rect()), index); }

int KeyHeatMap::keyAt(const QPointF& point) const { return heatKeyAt(QRectF(rect()), point); }

QStringList KeyHeatMap::shownDetails() const {
  const int index = shownKey();
  // For no key shown (-1) there are no lines. The space key is named "spazio"; other keys use
  // keyCaption.
  if (index < 0) return {};
  const Key& key = keyboard::italianKeys()[std::size_t(index)];
  // A key whose base character is null has no figures to tell.
  if (key.base.isNull()) return {};
  const QString name = key.base == u' ' ? QStringLiteral("spazio") : keyCaption(key);
  return keyDetailsLines(figures_.keys[std::size_t(index)], name);
}

// Height follows width by the keyboard's aspect, plus one because int() truncates. For example,
// width 600 at an aspect of 0.4 gives 241.
int KeyHeatMap::heightForWidth(int width) const { return int(width * heatKeyboardAspect()) + 1; }

QSize KeyHeatMap::sizeHint() const { return {600, heightForWidth(600)}; }

QSize KeyHeatMap::minimumSizeHint() const { return {360, heightForWidth(360)}; }

void KeyHeatMap::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  paintHeatKeyboard(p, QRectF(rect()), figures_, view_, shownKey());
}

void KeyHeatMap::setHovered(int index) {
  // Only a change of the shown key repaints and emits. For example, with key 5 clicked, leaving
  // key 8 sets hovered_ to -1, and the shown key goes back from 8 to 5.
  if (index == hovered_) return;
  const int before = shownKey();
  hovered_ = index;
  if (shownKey() != before) {
    update();
    emit shownKeyChanged(shownKey());
  }
}

void KeyHeatMap::mouseMoveEvent(QMouseEvent* event) { setHovered(keyAt(event->position())); }

void KeyHeatMap::mousePressEvent(QMouseEvent* event) {
  const int index = keyAt(event->position());
  const int before = shownKey();
  // A second click on the same key lets it go.
  selected_ = index == selected_ ? -1 : index;
  // Setting hovered_ as well makes the clicked key the one shown at once, before the next move.
  hovered_ = index;
  if (shownKey() != before) emit shownKeyChanged(shownKey());
  update();
}

// Leaving the widget drops the hover, so the clicked key, if any, is shown again.
void KeyHeatMap::leaveEvent(QEvent*) { setHovered(-1); }

bool KeyHeatMap::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = keyAt(help->pos());
    // The tooltip also sets the hover, so the map's marked key and the tip's figures are the same
    // key.
    setHovered(index);
    const QStringList details = shownDetails();
    if (index >= 0 && !details.isEmpty()) {
      // The tip is tied to the key's rectangle, so it hides once the pointer leaves that key.
      QToolTip::showText(help->globalPos(), details.join(u'\n'), this, keyRect(index).toRect());
    } else {
      QToolTip::hideText();
      // With no key under the pointer, or no figures for it, any tip is hidden and the event is
      // ignored.
      event->ignore();
    }
    // True in both cases, so QWidget::event never handles this ToolTip event itself.
    return true;
  }
  return QWidget::event(event);
}

}  // namespace zembrolle
