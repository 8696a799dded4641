// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/widgets/PracticeKeysView.h"

#include <QEvent>
#include <QPainter>

#include "typing/ItalianKeyboard.h"
#include "round/widgets/KeyboardView.h"
#include "shared/Trace.h"

namespace zembrolle {

namespace {
const QString Caption = QStringLiteral("Tasti da ripassare");
}

// The parent is watched so the view refits whenever it is resized; mouse events pass through to
// the surface beneath, and the view stays hidden until showKeys gets a non-empty list.
PracticeKeysView::PracticeKeysView(QWidget* surface) : QWidget(surface) {
  setObjectName(QStringLiteral("TastiDaRipassare"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  surface->installEventFilter(this);
  fit();
  hide();
}

bool PracticeKeysView::eventFilter(QObject* watched, QEvent* event) {
  // Only the parent's resize refits; the event is never consumed, so the surface still gets it.
  if (watched == parent() && event->type() == QEvent::Resize) fit();
  return QWidget::eventFilter(watched, event);
}

void PracticeKeysView::fit() {
  // Under the summary text, at the right, over the road.
  const QWidget* p = parentWidget();
  // Position and size are fractions of the parent: a 1000 x 600 surface gives x 620, y 444, 360
  // wide and 147 high.
  setGeometry(static_cast<int>(p->width() * 0.62), static_cast<int>(p->height() * 0.74),
              static_cast<int>(p->width() * 0.36), static_cast<int>(p->height() * 0.245));
}

void PracticeKeysView::showKeys(const std::vector<QChar>& keys) {
  keys_ = keys;
  ZB_TRACE("practice keys" << QString(keys_.data(), static_cast<qsizetype>(keys_.size())));
  // An empty list hides the view; raise() keeps it above siblings shown after it.
  setVisible(!keys_.empty());
  raise();
  update();
}

void PracticeKeysView::paintEvent(QPaintEvent*) {
  if (keys_.empty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 40, 210));
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), height() * 0.08, height() * 0.08);
  // One key unit fits 4.6 units across and 1.8 down (caption 0.55, gap 0.05, cap 1). For 360 x 147
  // that is min(78.3, 81.7) = 78.3 pixels.
  const double unit = std::min(width() / 4.6, height() / 1.8);
  const double captionHeight = unit * 0.55;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(std::max(1, static_cast<int>(unit * 0.28)));
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, width(), captionHeight), Qt::AlignHCenter | Qt::AlignVCenter, Caption);
  // Each cap is one unit with 0.3 unit between caps, so n keys span 1.3n - 0.3 units: three keys
  // at 78.3 take 281.7 pixels and start at x 39.1.
  const double total = static_cast<double>(keys_.size()) * unit * 1.3 - unit * 0.3;
  double x = (width() - total) / 2;
  const std::vector<keyboard::Key>& all = keyboard::italianKeys();
  for (QChar c : keys_) {
    const std::optional<keyboard::Chord> chord = keyboard::chordFor(c);
    keyboard::Key key{};
    // A character with a chord copies its layout key, keeping that key's finger colour; one with
    // none keeps a default key.
    if (chord) key = all[static_cast<std::size_t>(chord->key)];
    // The cap shows the character as the item showed it, in its key's colour.
    key.label = QString(c);
    // The key's other characters are cleared, leaving `c` as its only text.
    key.base = key.shift = key.altGr = QChar();
    // Characters the keyboard cannot type are coloured as thumb keys.
    if (!chord) key.finger = keyboard::Finger::Thumb;
    // Always drawn unlit: these caps are a list, not a next key.
    KeyboardView::paintKey(p, key, QRectF(x, captionHeight + unit * 0.05, unit, unit), unit, false);
    x += unit * 1.3;
  }
}

}  // namespace zembrolle
