// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/KeySources.h"

#include <QSet>

#include <algorithm>

#include "resultsview/PupilNames.h"

namespace zembrolle {

void KeySources::set(KeySource all, PupilKeySource pupil) {
  all_ = std::move(all);
  // The default source captures a copy of all_, asks it for every pupil in the range and returns
  // the first whose key, or the key of whose name, is `key`; an empty all_ gives none.
  pupil_ = pupil ? std::move(pupil)
                 : [all = all_](const QString& key, const QDate& from, const QDate& to) -> std::optional<PupilKeys> {
    if (all)
      for (PupilKeys& keys : all(from, to))
        if (keys.key == key || pupilKey(keys.name) == key) return std::move(keys);
    return std::nullopt;
  };
}

std::optional<PupilKeys> KeySources::pupil(const QString& key, const QDate& from, const QDate& to) const {
  if (!pupil_) return std::nullopt;
  return pupil_(key, from, to);
}

std::vector<PupilKeys> KeySources::shownPupils(const std::vector<PupilFigures>& rows, const QDate& from,
                                               const QDate& to) const {
  // Without a source, no pupils.
  if (!all_) return {};
  QSet<QString> shown;
  // The class table's rows are known only by name, so they are matched through pupilKey against a
  // pupil's key or the key of its name.
  for (const PupilFigures& row : rows) shown.insert(pupilKey(row.name));
  std::vector<PupilKeys> pupils;
  for (PupilKeys& pupil : all_(from, to))
    if (shown.contains(pupil.key) || shown.contains(pupilKey(pupil.name))) pupils.push_back(std::move(pupil));
  // Sorted by shown name in the locale's order; the sort is stable, so equal names keep the
  // source's order.
  std::stable_sort(pupils.begin(), pupils.end(), [](const PupilKeys& a, const PupilKeys& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return pupils;
}

}  // namespace zembrolle
