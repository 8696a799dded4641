// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/widgets/PupilMergesMenu.h"

#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "resultsview/PupilNames.h"
#include "shared/Trace.h"

namespace zembrolle {

// The menu object is parented to the window, and the timer is owned by it, so polling stops when
// the window goes.
PupilMergesMenu::PupilMergesMenu(QWidget* window) : QObject(window), window_(window), poll_(new QTimer(this)) {
  // Another teacher's merge, saved on another computer, shows within a second.
  poll_->setInterval(1000);
  connect(poll_, &QTimer::timeout, this, [this] {
    // changed is emitted only when refresh reports a change, so the figures are regrouped only
    // then.
    if (files_.refresh()) emit changed(files_.merges());
  });
  poll_->start();
}

void PupilMergesMenu::open(const QStringList& logs) { files_.open(logs); }

void PupilMergesMenu::showMenu(const ResultsBook& book, int pupil, const QPoint& globalPosition) {
  // `pupil` must be a valid index into book.pupils().
  const QString key = book.pupils()[std::size_t(pupil)].key;
  QMenu menu;
  // The action captures `book` by reference. It can only fire during menu.exec, while that
  // reference is still in scope.
  menu.addAction(QStringLiteral("&Unisci a un altro alunno..."), this, [this, &book, pupil] { merge(book, pupil); });
  for (const PupilMerges::Merge& merge : files_.merges().merges()) {
    // Only names whose merge leads to this pupil's key get a "Separa" entry.
    if (files_.merges().pupilOf(pupilKey(merge.name)) != key) continue;
    menu.addAction(QStringLiteral("Separa \u00ab%1\u00bb").arg(merge.name), this,
                   [this, name = merge.name] { separate(name); });
  }
  // exec blocks until the menu closes, and the chosen action runs before showMenu returns.
  menu.exec(globalPosition);
}

void PupilMergesMenu::merge(const ResultsBook& book, int pupil) {
  const Pupil& chosen = book.pupils()[std::size_t(pupil)];
  QStringList others;
  // The choices are every other pupil by name, sorted ignoring case. With none, no dialog opens.
  for (const Pupil& other : book.pupils())
    if (other.key != chosen.key) others << other.name;
  others.sort(Qt::CaseInsensitive);
  if (others.isEmpty()) return;
  bool picked = false;
  const QString into = QInputDialog::getItem(
      window_, QStringLiteral("Unisci gli alunni"),
      QStringLiteral("Le partite di \u00ab%1\u00bb sono dell'alunno:").arg(chosen.name), others, 0, false, &picked);
  // A cancelled dialog saves nothing and emits nothing.
  if (!picked) return;
  // The whole pupil moves, the names merged into it with it: the name
  // shown may be one of those.
  const QString own = book.ownName(pupil);
  QString error;
  // A failed save shows the warning and emits nothing.
  if (!files_.merge(own, into, &error)) return showProblem(error);
  ZB_TRACE("results merged" << own << "into" << into);
  // Listeners get the merges as saved, to regroup the figures.
  emit changed(files_.merges());
}

void PupilMergesMenu::separate(const QString& name) {
  QString error;
  // As with merging, a failed save warns and emits nothing.
  if (!files_.unmerge(name, &error)) return showProblem(error);
  ZB_TRACE("results separated" << name);
  emit changed(files_.merges());
}

void PupilMergesMenu::showProblem(const QString& error) {
  // The warning names the first merges file with the platform's separators, and the error on the
  // line below.
  QMessageBox::warning(window_, window_->windowTitle(),
                       QStringLiteral("Non riesco a salvare gli alunni uniti in %1.\n%2")
                           .arg(QDir::toNativeSeparators(files_.firstFile()), error));
}

}  // namespace zembrolle
