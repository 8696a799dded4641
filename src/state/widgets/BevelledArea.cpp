/*
 * Paints the bevel round the framed child's current pixel geometry, unscaled, while it exists.
 */
#include "state/widgets/BevelledArea.h"

#include <QPainter>

#include "state/widgets/BevelPainter.h"

namespace zembrolle {

void BevelledArea::paintEvent(QPaintEvent*) {
  if (!framed_) return;
  QPainter p(this);
  paintBevel(p, framed_->geometry());
}

}  // namespace zembrolle
