// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round/widgets/PanelBar.h"

#include <QDate>
#include <QFontInfo>

#include <cmath>

#include "shared/widgets/Twips.h"

namespace zembrolle {

namespace {
// Design widths in twips, before the first fitting.
constexpr PanelWidths designWidths{1500, 1300, 1500, 1500, 1700, 1300};
}  // namespace

PanelBar::PanelBar(QWidget* parent) : QWidget(parent), widths_(designWidths) {
  setObjectName(QStringLiteral("Sb1"));
  resize(width(), twips::px(HeightTwips));
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(4);
    label->setTextFormat(Qt::PlainText);
    panels_[i] = label;
  }
  fontPixels_ = QFontInfo(font()).pixelSize();
  showDate(QDate::currentDate());
  place();
}

void PanelBar::setScale(double scale) {
  if (scale <= 0) return;
  scale_ = scale;
  QFont text = font();
  text.setPixelSize(std::max(6, static_cast<int>(std::lround(fontPixels_ * scale))));
  for (QLabel* panel : panels_) panel->setFont(text);
  place();
}

void PanelBar::showDate(QDate today) {
  // Formatted only when the day changes, not four times a second.
  if (today == shownDate_) return;
  shownDate_ = today;
  panels_[0]->setText(QLocale(QLocale::Italian).toString(today, QLocale::ShortFormat));
}

void PanelBar::showTexts(const StatusBarTexts& texts, QDate today) {
  showDate(today);  // the date panel keeps itself current
  panels_[1]->setText(texts.time);
  panels_[2]->setText(texts.seconds);
  panels_[3]->setText(texts.errors);
  panels_[4]->setText(texts.points);
  panels_[5]->setText(texts.item);
}

QString PanelBar::panelText(int panel) const { return panels_[static_cast<std::size_t>(panel - 1)]->text(); }

void PanelBar::fitPanels(double windowWidthTwips, double barWidthTwips) {
  widths_ = designWidths;
  fitPanelWidths(widths_, windowWidthTwips, barWidthTwips,
                 [](double t) { return std::round(t / twips::PerPixel) * twips::PerPixel; });
  place();
}

void PanelBar::place() {
  // Edges at the scale the bar is shown at, rounded each, so the panels
  // tile the bar.
  double edge = 0;
  int x = 0;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    edge += std::max(0.0, widths_[i]) / twips::PerPixel * scale_;
    const int right = std::min(width(), static_cast<int>(std::lround(edge)));
    panels_[i]->setGeometry(x, 0, std::max(0, right - x), height());
    x = std::max(x, right);
  }
}

void PanelBar::resizeEvent(QResizeEvent*) { place(); }

}  // namespace zembrolle
