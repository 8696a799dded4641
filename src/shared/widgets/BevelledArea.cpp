// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/widgets/BevelledArea.h"

#include <QPainter>

#include "shared/widgets/BevelPainter.h"

namespace zembrolle {

// Lays everything out anew at once.
void BevelledArea::setDesignSize(QSize design) {
  design_ = design;
  layOut();
}

// A child placed again keeps its one entry with the new design rectangle; either way it moves at
// once by the current letterbox.
void BevelledArea::place(QWidget* child, const QRectF& designRect) {
  for (Placed& p : placed_)
    if (p.child == child) {
      p.design = designRect;
      child->setGeometry(box_.map(designRect));
      return;
    }
  placed_.push_back({child, designRect});
  child->setGeometry(box_.map(designRect));
}

void BevelledArea::resizeEvent(QResizeEvent*) { layOut(); }

void BevelledArea::layOut() {
  // With no design size there is nothing to fit, so the letterbox and the children stay as they
  // were.
  if (design_.isEmpty()) return;
  box_ = fitLetterbox(QSizeF(design_), QSizeF(size()));
  for (const Placed& p : placed_)
    if (p.child) p.child->setGeometry(box_.map(p.design));
  if (scaleHook_) scaleHook_(box_.scale);
  update();
}

void BevelledArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!design_.isEmpty()) {
    // The bands are the whole area less the scaled design.
    const QRegion bands = QRegion(rect()) - QRegion(content());
    for (const QRect& r : bands) p.fillRect(r, band_);
  }
  if (!framed_) return;
  // The frame is drawn as designed, round the surface's design place, and
  // scaled with the rest.
  QRectF framed = QRectF(framed_->geometry());
  // A placed framed child's design rectangle replaces its pixel geometry, because the painter is
  // scaled next; an unplaced one uses its geometry as design.
  for (const Placed& placed : placed_)
    if (placed.child == framed_) framed = placed.design;
  p.translate(box_.offset);
  p.scale(box_.scale, box_.scale);
  paintBevel(p, framed.toRect());
}

}  // namespace zembrolle
