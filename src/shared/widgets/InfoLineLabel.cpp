// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/widgets/InfoLineLabel.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>

namespace zembrolle {

InfoLineLabel::InfoLineLabel(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("vuota"));
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void InfoLineLabel::setLine(const QString& line) {
  line_ = line;
  // A tool tip that looks like markup is shown as rich text: the line holds
  // the name the pupil typed, which is shown as typed, tags and all.
  setToolTip(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(line.simplified().toHtmlEscaped()));
  update();
}

QSize InfoLineLabel::sizeHint() const { return {0, fontMetrics().height() + 4}; }

QSize InfoLineLabel::minimumSizeHint() const { return sizeHint(); }

QWidget* InfoLineLabel::makeMenuRow(QMenuBar* menus) {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("menuRow"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(this, 1);
  if (menus) {
    menus->setNativeMenuBar(false);
    menus->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(menus);
  }
  return row;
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
