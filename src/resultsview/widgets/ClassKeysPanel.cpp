// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/ClassKeysPanel.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "resultsview/KeyDetailsText.h"
#include "resultsview/KeyTrends.h"
#include "resultsview/KeyboardFigures.h"
#include "resultsview/HardKeys.h"
#include "resultsview/widgets/KeyHeatBox.h"

namespace zembrolle {
namespace {

// Each list item holds its pupil's key under this role, so a check change can be traced back to
// the pupil.
constexpr int KeyRole = Qt::UserRole;

// Joins "name (error rate)" for each pupil with commas. An empty vector gives an empty string.
QString stuckText(const std::vector<StuckPupil>& stuck) {
  QStringList names;
  for (const StuckPupil& pupil : stuck)
    names << QStringLiteral("%1 (%2)").arg(pupil.name, percentText(pupil.figures.errorRate()));
  return names.join(QStringLiteral(", "));
}

}  // namespace

// The panel has two sides: on the left the pupil list, the two group buttons and the date box; on
// the right the title, the keyboard heat box and the hard-keys table.
ClassKeysPanel::ClassKeysPanel(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel),
      pupilList_(new QListWidget),
      days_(new QGroupBox(QStringLiteral("Solo alcuni giorni"))),
      from_(new QDateEdit),
      to_(new QDateEdit),
      keyboard_(new KeyHeatBox),
      hardKeys_(new QTableWidget) {
  QFont big = title_->font();
  big.setPointSizeF(big.pointSizeF() * 1.2);
  big.setBold(true);
  title_->setFont(big);

  auto* all = new QPushButton(QStringLiteral("Tutti"));
  auto* none = new QPushButton(QStringLiteral("Nessuno"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(all);
  buttons->addWidget(none);
  for (QDateEdit* edit : {from_, to_}) {
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  }
  // Unchecked by default, so every round counts until the teacher picks days. Toggling it re-reads
  // the source.
  days_->setCheckable(true);
  days_->setChecked(false);
  auto* daysLayout = new QFormLayout(days_);
  daysLayout->addRow(QStringLiteral("Dal"), from_);
  daysLayout->addRow(QStringLiteral("Al"), to_);
  auto* left = new QWidget;
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(new QLabel(QStringLiteral("Alunni del gruppo:")));
  leftLayout->addWidget(pupilList_, 1);
  leftLayout->addLayout(buttons);
  leftLayout->addWidget(days_);
  left->setFixedWidth(220);

  // The table is read-only: it has no editing and no selection. Its rows are single lines one font
  // height plus 6 pixels high, and the third column takes the spare width.
  hardKeys_->setColumnCount(3);
  hardKeys_->setHorizontalHeaderLabels({QStringLiteral("Tasto"), QStringLiteral("Per il gruppo"),
                                        QStringLiteral("Chi ci inciampa di pi\u00f9")});
  hardKeys_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  hardKeys_->setSelectionMode(QAbstractItemView::NoSelection);
  hardKeys_->verticalHeader()->hide();
  hardKeys_->verticalHeader()->setDefaultSectionSize(hardKeys_->fontMetrics().height() + 6);
  hardKeys_->setWordWrap(false);
  hardKeys_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  hardKeys_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  hardKeys_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  hardKeys_->setObjectName(QStringLiteral("TastiDifficiliDellaClasse"));

  auto* right = new QVBoxLayout;
  right->addWidget(title_);
  right->addWidget(keyboard_, 3);
  right->addWidget(new QLabel(QStringLiteral("I tasti pi\u00f9 difficili per il gruppo")));
  right->addWidget(hardKeys_, 2);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(left);
  layout->addLayout(right, 1);

  // The heat box asks stuckOn for extra lines about a keyboard key.
  keyboard_->setExtraDetails([this](int key) { return stuckOn(key); });
  // Emptying left_ puts every pupil back in the group. The list is refilled so its checks match.
  connect(all, &QPushButton::clicked, this, [this] { left_.clear(); fillPupils(); showGroup(); });
  // Putting every current pupil in left_ leaves the group empty.
  connect(none, &QPushButton::clicked, this, [this] {
    for (const PupilKeys& pupil : pupils_) left_.insert(pupil.key);
    fillPupils();
    showGroup();
  });
  // A checked item brings its pupil back into the group, and an unchecked one takes it out.
  // fillPupils blocks this signal, so only the teacher's clicks arrive here.
  connect(pupilList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const QString key = item->data(KeyRole).toString();
    if (item->checkState() == Qt::Checked) left_.remove(key); else left_.insert(key);
    showGroup();
  });
  connect(days_, &QGroupBox::toggled, this, &ClassKeysPanel::refresh);
  // The dates only matter while the box is checked. Otherwise refresh would ask for every round
  // anyway.
  connect(from_, &QDateEdit::dateChanged, this, [this] { if (days_->isChecked()) refresh(); });
  connect(to_, &QDateEdit::dateChanged, this, [this] { if (days_->isChecked()) refresh(); });
  // With no source yet, pupils_ is empty and the title says there are no rounds.
  showGroup();
}

void ClassKeysPanel::setSource(KeySource source) {
  source_ = std::move(source);
  refresh();
}

// The three blockers stop the checkbox and the date edits from each starting a refresh, so the
// source is read once, at the end. An invalid date leaves its edit as it was.
void ClassKeysPanel::setDays(const QDate& from, const QDate& to) {
  const QSignalBlocker quietFrom(from_);
  const QSignalBlocker quietTo(to_);
  const QSignalBlocker quietDays(days_);
  days_->setChecked(from.isValid() || to.isValid());
  if (from.isValid()) from_->setDate(from);
  if (to.isValid()) to_->setDate(to);
  refresh();
}

// A null date pair asks the source for every round. With no source, the list is empty.
void ClassKeysPanel::refresh() {
  const bool some = days_->isChecked();
  pupils_ = source_ ? source_(some ? from_->date() : QDate(), some ? to_->date() : QDate())
                    : std::vector<PupilKeys>{};
  // Names are ordered for the user's locale. The stable sort keeps the source's order for equal
  // names.
  std::stable_sort(pupils_.begin(), pupils_.end(), [](const PupilKeys& a, const PupilKeys& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  if (!some) {
    // The days offered start as those of every round.
    QDate first;
    QDate last;
    for (const PupilKeys& pupil : pupils_) {
      const RoundsSummary summary = summarizeRounds(pupil.rounds);
      // Keeps the earliest first day and the latest last day over all pupils, ignoring invalid
      // dates. If no pupil has a dated round, the edits keep their previous dates.
      if (summary.first.isValid() && (!first.isValid() || summary.first < first)) first = summary.first;
      if (summary.last.isValid() && (!last.isValid() || summary.last > last)) last = summary.last;
    }
    const QSignalBlocker quietFrom(from_);
    const QSignalBlocker quietTo(to_);
    if (first.isValid()) from_->setDate(first);
    if (last.isValid()) to_->setDate(last);
  }
  // left_ is not cleared here, so pupils taken out of the group stay out across refreshes.
  fillPupils();
  showGroup();
}

// Signals are blocked so that setting each check state does not reach the itemChanged handler and
// change left_.
void ClassKeysPanel::fillPupils() {
  const QSignalBlocker quiet(pupilList_);
  pupilList_->clear();
  for (const PupilKeys& pupil : pupils_) {
    auto* item = new QListWidgetItem(pupil.name, pupilList_);
    item->setData(KeyRole, pupil.key);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(left_.contains(pupil.key) ? Qt::Unchecked : Qt::Checked);
  }
}

// The group is every current pupil not in left_, so a pupil who first appears after a refresh
// joins the group on their own.
QSet<QString> ClassKeysPanel::chosen() const {
  QSet<QString> keys;
  for (const PupilKeys& pupil : pupils_)
    if (!left_.contains(pupil.key)) keys.insert(pupil.key);
  return keys;
}

// Stores the complement of keys among the current pupils. Keys of pupils not shown are ignored.
void ClassKeysPanel::choose(const QSet<QString>& keys) {
  left_.clear();
  for (const PupilKeys& pupil : pupils_)
    if (!keys.contains(pupil.key)) left_.insert(pupil.key);
  fillPupils();
  showGroup();
}

// A negative key gives nothing. Otherwise there is one line per key of the group's table whose
// keyboardKeyOf matches; more than one may match. Each line names at most StuckPupilsShown (3)
// pupils, and a key with no stuck pupils adds no line.
QStringList ClassKeysPanel::stuckOn(int keyboardKey) const {
  if (keyboardKey < 0) return {};
  const QSet<QString> group = chosen();
  QStringList lines;
  for (const auto& [key, figures] : groupKeys(pupils_, group)) {
    if (keyboardKeyOf(key) != keyboardKey) continue;
    const std::vector<StuckPupil> stuck = stuckPupils(pupils_, group, key, StuckPupilsShown);
    if (!stuck.empty()) lines << QStringLiteral("Inciampano su %1: %2").arg(keyNameText(key), stuckText(stuck));
  }
  return lines;
}

// Sums the chosen pupils' keys and counts their rounds. For example, 2 of 5 pupils with 7 rounds
// gives "Il gruppo: 2 alunni su 5, 7 partite", with the singular used for exactly 1.
void ClassKeysPanel::showGroup() {
  const QSet<QString> group = chosen();
  const KeyTable sum = groupKeys(pupils_, group);
  int rounds = 0;
  for (const PupilKeys& pupil : pupils_)
    if (group.contains(pupil.key)) rounds += int(pupil.rounds.size());
  title_->setText(pupils_.empty() ? QStringLiteral("Nessuna partita con il dettaglio dei tasti")
                                  : QStringLiteral("Il gruppo: %1 su %2, %3")
                                        .arg(group.size() == 1 ? QStringLiteral("1 alunno")
                                                               : QStringLiteral("%1 alunni").arg(group.size()))
                                        .arg(pupils_.size())
                                        .arg(rounds == 1 ? QStringLiteral("1 partita")
                                                         : QStringLiteral("%1 partite").arg(rounds)));
  keyboard_->setFigures(onKeyboard(sum));
  // At most ClassHardKeys (8) keys fill the table. The row count follows the list, so old rows
  // beyond it are dropped.
  const std::vector<HardKey> hard = hardestKeys(sum, ClassHardKeys, HardKeyMinExpected);
  hardKeys_->setRowCount(int(hard.size()));
  for (int row = 0; row < int(hard.size()); ++row) {
    const HardKey& key = hard[std::size_t(row)];
    auto* name = new QTableWidgetItem(keyNameText(key.key));
    name->setTextAlignment(Qt::AlignCenter);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    hardKeys_->setItem(row, 0, name);
    const KeyFigures& f = key.figures;
    // Errors count wrong keys plus missed ones. For example, 3 errors and 1 missed out of 20
    // expected shows "4 errori su 20" followed by the rate.
    hardKeys_->setItem(row, 1, new QTableWidgetItem(QStringLiteral("%1 errori su %2 (%3)")
                                                        .arg(f.errors + f.missed)
                                                        .arg(f.expected)
                                                        .arg(percentText(f.errorRate()))));
    // Up to StuckPupilsShown (3) pupils for this key, computed from the same chosen group as the
    // sums.
    hardKeys_->setItem(row, 2, new QTableWidgetItem(stuckText(stuckPupils(pupils_, group, key.key, StuckPupilsShown))));
  }
}

QString ClassKeysPanel::title() const { return title_->text(); }

}  // namespace zembrolle
