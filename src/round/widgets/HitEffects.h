// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game surface shows beyond the round's own drawing, so the pupil
// sees each key count: the typed characters of the falling item in their
// own colour, a short red shake after a wrong key, and a burst of the
// item's letters where it was completed. Window-side only: the round's
// timing, points and sounds know nothing of it.

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "round/Round.h"

class QPainter;
class QFont;

namespace zembrolle {

class HitEffects {
 public:
  static constexpr int FlashMillis = 180;
  static constexpr int BurstMillis = 260;

  // Texts drawn over the round's, in character units, at `ms` (a clock of
  // the caller's, in milliseconds).
  std::vector<TextDraw> overlay(const Round& round, qint64 ms) const;
  void wrongKey(qint64 ms) { flashStart_ = ms; }
  bool flashing(qint64 ms) const { return flashStart_ && ms - *flashStart_ < FlashMillis; }

  // The item completed: its letters burst from `box` (pixels).
  void burst(const QString& item, const QRectF& box, QColor colour, qint64 ms);
  bool bursting(qint64 ms) const { return burst_ && ms - burst_->start < BurstMillis; }
  // Where the burst draws, in pixels (empty when there is none).
  QRectF burstArea() const;
  void paintBurst(QPainter& p, const QFont& font, qint64 ms) const;

 private:
  struct Burst {
    QString item;
    QRectF box;
    QColor colour;
    qint64 start;
  };
  std::optional<qint64> flashStart_;
  std::optional<Burst> burst_;
};

}  // namespace zembrolle
