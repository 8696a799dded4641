// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class at the keyboard: the keys of a group of pupils summed, and for
// a key the pupils who find it hardest.

#include <QDate>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "resultsview/KeyFigures.h"

namespace zembrolle {

// Every pupil's key figures over the days from `from` to `to` (either open
// when null). The window hands the keyboard panels one, so they never need
// to know how the detailed log is read.
using KeySource = std::function<std::vector<PupilKeys>(const QDate& from, const QDate& to)>;
// One pupil's key figures over those days, by the pupil's key; none when
// the pupil has none there. Spares building every pupil's to show one.
using PupilKeySource =
    std::function<std::optional<PupilKeys>(const QString& key, const QDate& from, const QDate& to)>;

// The keys of the pupils whose PupilKeys::key is in `chosen`, summed.
KeyTable groupKeys(const std::vector<PupilKeys>& pupils, const QSet<QString>& chosen);

struct StuckPupil {
  QString name;
  KeyFigures figures;  // the pupil's at that key
};

// Up to `count` pupils of the group with the worst error rate at `key`,
// worst first, among those who met it at least HardKeyMinExpected times and
// do no better there than the group as a whole (a pupil at 7 % is not stuck
// on a key the group gets wrong 30 % of the time).
std::vector<StuckPupil> stuckPupils(const std::vector<PupilKeys>& pupils, const QSet<QString>& chosen,
                                    QChar key, int count);

}  // namespace zembrolle
