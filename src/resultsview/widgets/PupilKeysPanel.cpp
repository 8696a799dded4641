// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/PupilKeysPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "resultsview/LevelName.h"
#include "resultsview/KeyboardFigures.h"
#include "resultsview/HardKeys.h"
#include "resultsview/widgets/KeyHeatBox.h"
#include "resultsview/widgets/TrendChart.h"

namespace zembrolle {
namespace {

// Builds the title: the name, then rounds in singular or plural. The abandoned count appears only
// above zero, then the time played. For example, 3 rounds with 1 abandoned read "<name>: 3 partite
// (1 interrotta), … di gioco".
QString summaryText(const PupilKeys& pupil) {
  const RoundsSummary summary = summarizeRounds(pupil.rounds);
  QString text = summary.rounds == 1 ? QStringLiteral("%1: 1 partita").arg(pupil.name)
                                     : QStringLiteral("%1: %2 partite").arg(pupil.name).arg(summary.rounds);
  if (summary.abandoned > 0)
    text += summary.abandoned == 1 ? QStringLiteral(" (1 interrotta)")
                                   : QStringLiteral(" (%1 interrotte)").arg(summary.abandoned);
  text += QStringLiteral(", %1 di gioco").arg(playedTimeText(summary.playedSeconds));
  // A highest level of 0 or less adds nothing to the title.
  if (summary.highestLevel > 0) text += QStringLiteral(", livello pi\u00f9 alto ") + levelShortName(summary.highestLevel);
  return text;
}

}  // namespace

// The child widgets are created without a parent; the layouts below reparent them to the panel.
PupilKeysPanel::PupilKeysPanel(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel),
      keyboard_(new KeyHeatBox),
      hardKeys_(new QLabel),
      grouping_(new QComboBox),
      accuracy_(new TrendChart(TrendMeasure::Accuracy)),
      speed_(new TrendChart(TrendMeasure::Speed)) {
  // A name typed with markup characters is shown as typed, never as rich text.
  title_->setTextFormat(Qt::PlainText);  // a pupil's name as typed
  QFont big = title_->font();
  // The title is 1.2 times the label's default size, so 10 pt becomes 12 pt.
  big.setPointSizeF(big.pointSizeF() * 1.2);
  big.setBold(true);
  title_->setFont(big);
  hardKeys_->setTextFormat(Qt::PlainText);
  hardKeys_->setWordWrap(true);
  hardKeys_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hardKeys_->setObjectName(QStringLiteral("TastiDifficili"));
  auto* hardBox = new QGroupBox(QStringLiteral("I cinque tasti pi\u00f9 difficili"));
  auto* hardLayout = new QVBoxLayout(hardBox);
  hardLayout->addWidget(hardKeys_);
  hardLayout->addStretch(1);
  // The hard-keys box stays between 200 and 320 wide; the keyboard, with stretch 1, takes the rest
  // of the row.
  hardBox->setMinimumWidth(200);
  hardBox->setMaximumWidth(320);

  // Each item carries its TrendGrouping as int data. showTrends and showPupil go by that data, not
  // by the items' positions.
  grouping_->addItem(QStringLiteral("Per partita"), int(TrendGrouping::Round));
  grouping_->addItem(QStringLiteral("Per giorno"), int(TrendGrouping::Day));
  grouping_->addItem(QStringLiteral("Per settimana"), int(TrendGrouping::Week));

  auto* top = new QHBoxLayout;
  top->addWidget(keyboard_, 1);
  top->addWidget(hardBox);
  auto* trendsHead = new QHBoxLayout;
  trendsHead->addWidget(new QLabel(QStringLiteral("Andamento:")));
  trendsHead->addWidget(grouping_);
  trendsHead->addStretch(1);
  auto* charts = new QHBoxLayout;
  charts->addWidget(accuracy_);
  charts->addWidget(speed_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  // Stretches 5 and 4 give the keyboard row five ninths of the spare height and the charts four
  // ninths.
  layout->addLayout(top, 5);
  layout->addLayout(trendsHead);
  layout->addLayout(charts, 4);

  // When the teacher changes the grouping, the charts are redrawn from the rounds kept in rounds_.
  connect(grouping_, &QComboBox::currentIndexChanged, this, &PupilKeysPanel::showTrends);
  // The panel starts empty: the hint as title, a keyboard with no figures and charts from no
  // rounds.
  clear();
}

void PupilKeysPanel::clear(const QString& why) {
  // rounds_ is emptied before showTrends, so the charts get points from no rounds.
  rounds_.clear();
  title_->setText(why.isEmpty() ? QStringLiteral("Scegli un alunno nella tabella") : why);
  keyboard_->setFigures(onKeyboard({}));
  hardKeys_->setText({});
  showTrends();
}

void PupilKeysPanel::showPupil(const PupilKeys& pupil) {
  // The rounds are copied because showTrends reads them again at each change of grouping.
  rounds_ = pupil.rounds;
  title_->setText(summaryText(pupil));
  keyboard_->setFigures(onKeyboard(pupil.keys));
  QStringList lines;
  // At most PanelHardKeys sentences, one per key hardestKeys returns. An empty result gets the
  // sentence saying there are none yet.
  for (const HardKey& hard : hardestKeys(pupil.keys, PanelHardKeys, HardKeyMinExpected))
    lines << hardKeySentence(hard);
  hardKeys_->setText(lines.isEmpty() ? QStringLiteral("Nessun tasto difficile, o ancora troppo pochi caratteri "
                                                      "per dirlo.")
                                     : lines.join(u'\n'));
  // A new pupil gets the grouping that suits the number of rounds; the
  // teacher may change it.
  const QSignalBlocker quiet(grouping_);
  grouping_->setCurrentIndex(grouping_->findData(int(suggestedGrouping(rounds_))));
  showTrends();
}

void PupilKeysPanel::showTrends() {
  // The grouping comes from the current item's data, not its index.
  const auto grouping = TrendGrouping(grouping_->currentData().toInt());
  std::vector<TrendPoint> points = trendPoints(rounds_, grouping);
  // The points are copied for accuracy, then moved into speed, so one computed vector serves both
  // charts.
  accuracy_->setPoints(points, grouping);
  speed_->setPoints(std::move(points), grouping);
}

QString PupilKeysPanel::hardKeysText() const { return hardKeys_->text(); }

QString PupilKeysPanel::title() const { return title_->text(); }

}  // namespace zembrolle
