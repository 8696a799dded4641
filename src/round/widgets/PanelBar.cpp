#include "round/widgets/PanelBar.h"

#include <QDate>

#include <cmath>

#include "state/widgets/Twips.h"

namespace zembrolle {

namespace {
// Design widths in twips, before the first fitting.
constexpr PanelWidths designWidths{1500, 1300, 1500, 1500, 1700, 1300};
}  // namespace

PanelBar::PanelBar(QWidget* parent) : QWidget(parent), widths_(designWidths) {
  setObjectName(QStringLiteral("Sb1"));
  setFixedHeight(twips::px(HeightTwips));
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(4);
    label->setTextFormat(Qt::PlainText);
    panels_[i] = label;
  }
  showDate(QDate::currentDate());
  place();
}

void PanelBar::showDate(QDate today) {
  // Formatted only when the day changes, not four times a second.
  if (today == shownDate_) return;
  shownDate_ = today;
  panels_[0]->setText(QLocale(QLocale::Italian).toString(today, QLocale::ShortFormat));
}

void PanelBar::show(const StatusBarTexts& texts, QDate today) {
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
  int x = 0;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    const int w = std::max(0, twips::px(widths_[i]));
    panels_[i]->setGeometry(x, 0, w, height());
    x += w;
  }
}

}  // namespace zembrolle
