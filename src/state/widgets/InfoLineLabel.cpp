#include "state/widgets/InfoLineLabel.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace zembrolle {

InfoLineLabel::InfoLineLabel(QMenuBar* bar) : QLabel(bar), bar_(bar) {
  setObjectName(QStringLiteral("vuota"));
  bar_->setCornerWidget(this, Qt::TopLeftCorner);
  bar_->installEventFilter(this);
}

void InfoLineLabel::setLine(const QString& line) {
  line_ = line;
  setToolTip(line.simplified());
  fitToBar();
  update();
}

bool InfoLineLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bar_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    fitToBar();
  return QLabel::eventFilter(watched, event);
}

// The bar lays its corner out by this hint, so it is the fitted width.
QSize InfoLineLabel::sizeHint() const { return {fittedWidth_, fontMetrics().height() + 4}; }

QSize InfoLineLabel::minimumSizeHint() const { return {0, fontMetrics().height() + 4}; }

void InfoLineLabel::fitToBar() {
  // Room left by the menus: the bar's width less what its own entries need
  // at their natural size (their current geometry may already be squeezed).
  int menus = 2 * bar_->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar_) +
              2 * bar_->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar_);
  const int spacing = bar_->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar_);
  for (QAction* action : bar_->actions()) {
    if (!action->isVisible()) continue;
    QStyleOptionMenuItem option;
    option.initFrom(bar_);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = action->text();
    const QSize text = bar_->fontMetrics().size(Qt::TextShowMnemonic, action->text());
    menus += bar_->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar_).width() +
             spacing;
  }
  const int room = std::max(0, bar_->width() - menus - 12);
  fittedWidth_ = std::min(fontMetrics().horizontalAdvance(line_) + 8, room);
  setFixedWidth(fittedWidth_);
  bar_->updateGeometry();
}

void InfoLineLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  // The trailing blanks that pad the line to its width would only be elided.
  QString text = line_;
  while (text.endsWith(u' ')) text.chop(1);
  const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, width() - 8);
  p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, shown);
}

}  // namespace zembrolle
