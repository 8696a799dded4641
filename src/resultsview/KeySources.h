// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the key panels and the family pages take the pupils' key figures
// from: the detailed logs as they are read, or, in a test, figures made by
// hand.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "resultsview/ClassFigures.h"
#include "resultsview/ClassKeys.h"

namespace zembrolle {

class KeySources {
 public:
  // Without `pupil`, a pupil is picked out of `all`'s by key, or by the key
  // of the pupil's name.
  void set(KeySource all, PupilKeySource pupil = {});

  bool any() const { return bool(all_); }
  const KeySource& all() const { return all_; }
  // None without a source, or when it has none for the pupil.
  std::optional<PupilKeys> pupil(const QString& key, const QDate& from, const QDate& to) const;
  // The pupils of the class table's `rows` as the source has them, by name:
  // the family pages' pupils.
  std::vector<PupilKeys> shownPupils(const std::vector<PupilFigures>& rows, const QDate& from,
                                     const QDate& to) const;

 private:
  KeySource all_;
  PupilKeySource pupil_;
};

}  // namespace zembrolle
