// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/KeyHeatBox.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zembrolle {
namespace {

// The figures beside the keys have a fixed pixel width, so text of another length never shifts or
// resizes the keyboard.
constexpr int DetailsWidth = 200;

}  // namespace

KeyHeatBox::KeyHeatBox(QWidget* parent)
    : QWidget(parent),
      map_(new KeyHeatMap),
      errors_(new QRadioButton(QStringLiteral("&Errori"))),
      times_(new QRadioButton(QStringLiteral("&Tempo per trovare il tasto"))),
      details_(new QLabel) {
  // Errors starts checked, the same view KeyHeatMap starts with, so the map and the buttons agree
  // before any toggle.
  errors_->setChecked(true);
  // The group, owned by the box, lets only one of the two buttons be checked.
  auto* group = new QButtonGroup(this);
  group->addButton(errors_);
  group->addButton(times_);
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel(QStringLiteral("Colori dei tasti:")));
  choice->addWidget(errors_);
  choice->addWidget(times_);
  choice->addStretch(1);

  // Plain text, so key captions and the lines from extra_ are never read as markup.
  details_->setTextFormat(Qt::PlainText);
  details_->setWordWrap(true);
  details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  details_->setFixedWidth(DetailsWidth);
  details_->setObjectName(QStringLiteral("NumeriDelTasto"));

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(map_, 1);
  row->addWidget(details_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(choice);
  layout->addLayout(row, 1);

  // Only errors_ is connected: with exclusive buttons each change toggles it, on for Errors and
  // off for Times.
  connect(errors_, &QRadioButton::toggled, this, [this](bool on) {
    map_->setView(on ? HeatView::Errors : HeatView::Times);
  });
  // Each change of the shown key rewrites the figures, and extra_ is asked again for that key.
  connect(map_, &KeyHeatMap::shownKeyChanged, this, &KeyHeatBox::showDetails);
  // Runs once here so the hint shows before any figures arrive.
  showDetails();
}

// The map takes the figures, and the details are redone for whichever key it still shows.
void KeyHeatBox::setFigures(KeyboardFigures figures) {
  map_->setFigures(std::move(figures));
  showDetails();
}

// Checking the matching button toggles errors_, whose handler sets the map's view. Asking for the
// view already checked changes nothing.
void KeyHeatBox::setView(HeatView view) { (view == HeatView::Errors ? errors_ : times_)->setChecked(true); }

QString KeyHeatBox::detailsText() const { return details_->text(); }

void KeyHeatBox::showDetails() {
  QStringList lines = map_->shownDetails();
  if (lines.isEmpty()) {
    details_->setText(QStringLiteral("Punta un tasto per vederne i numeri; un clic lo tiene fermo."));
    return;
  }
  // Extra lines come only under figures: when shownDetails is empty the hint replaces everything
  // and extra_ is not asked.
  if (extra_) lines += extra_(map_->shownKey());
  details_->setText(lines.join(u'\n'));
}

}  // namespace zembrolle
