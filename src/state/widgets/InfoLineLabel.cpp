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

QSize InfoLineLabel::sizeHint() const {
  return {fontMetrics().horizontalAdvance(line_) + 8, fontMetrics().height() + 4};
}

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
  setFixedWidth(std::min(sizeHint().width(), room));
  bar_->updateGeometry();
}

void InfoLineLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const QString shown = fontMetrics().elidedText(line_, Qt::ElideRight, width() - 8);
  p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, shown);
}

}  // namespace zembrolle
