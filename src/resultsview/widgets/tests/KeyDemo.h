// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Key figures made up by hand for the keyboard panels' tests and pictures:
// pupils who play rounds over days or weeks, get better and faster, and
// stumble on chosen keys. Seeded, so every run draws the same class.

#include <QDateTime>

#include <algorithm>
#include <random>

#include "content/Pools.h"
#include "resultsview/KeyFigures.h"

namespace zembrolle::demo {

struct PupilPlan {
  QString name;
  int rounds = 40;
  QDateTime first;
  int minutesBetween = 24 * 60;  // from one round's start to the next
  QString hardKeys;              // keys this pupil gets wrong often
  unsigned seed = 1;
  int abandonEvery = 9;          // every n-th round ends with Escape; 0: never
};

inline PupilKeys pupil(const PupilPlan& plan) {
  std::mt19937 random(plan.seed);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  PupilKeys keys;
  keys.key = plan.name.toLower();
  keys.name = plan.name;
  QString characters;
  for (const QChar c : pools::PoolCompleto)
    if (!characters.contains(keyOf(c))) characters += keyOf(c);
  for (int r = 0; r < plan.rounds; ++r) {
    const double progress = plan.rounds > 1 ? double(r) / (plan.rounds - 1) : 1.0;
    RoundKeys round;
    round.roundId = QStringLiteral("%1-%2").arg(plan.seed).arg(r);
    round.start = plan.first.addSecs(qint64(r) * plan.minutesBetween * 60);
    round.end = round.start.addSecs(150 + int(uniform(0, 60)));
    round.level = std::min(18, 1 + int(progress * 8) + int(uniform(0, 2)));
    round.exercise = QStringLiteral("Liv.%1").arg(round.level);
    round.abandoned = plan.abandonEvery > 0 && r % plan.abandonEvery == plan.abandonEvery - 1;
    round.items = round.abandoned ? 15 : 40;
    round.characters = round.items * (1 + round.level / 7);
    const double accuracy = std::clamp(0.62 + 0.3 * progress + uniform(-0.08, 0.08), 0.0, 1.0);
    round.rightFirstKey = int(round.characters * accuracy);
    round.typed = round.characters - int(uniform(0, 4));
    round.millisSum = qint64(round.typed * (2300 - 1200 * progress + uniform(-250, 250)));
    keys.rounds.push_back(round);
  }
  // Each key met in proportion to the rounds; the chosen ones go wrong
  // often and are mistaken for their neighbours.
  for (const QChar c : characters) {
    const bool hard = plan.hardKeys.contains(c);
    KeyFigures f;
    f.expected = int(plan.rounds * uniform(0.8, 3.5));
    if (f.expected == 0) continue;
    const double rate = hard ? uniform(0.3, 0.65) : uniform(0.0, 0.18);
    f.missed = int(f.expected * rate * 0.3);
    f.errors = int(f.expected * rate) - f.missed;
    f.right = f.expected - f.missed;
    f.millisSum = qint64(f.right * (hard ? uniform(1900, 3200) : uniform(650, 1700)));
    if (f.errors > 0) {
      const QChar neighbour = characters[int(uniform(0, double(characters.size()) - 0.01))];
      f.typedInstead[neighbour.toLower()] = (f.errors + 1) / 2;
      if (f.errors > 1) f.typedInstead[u'a'] += f.errors / 2;
    }
    keys.keys[c] = f;
  }
  return keys;
}

// A class of six: a year of rounds, a few weeks, one morning, and a pupil
// who has only just started.
inline std::vector<PupilKeys> classOfSix() {
  const QDateTime september(QDate(2025, 9, 15), QTime(9, 0));
  return {
      pupil({QStringLiteral("Rossi Mario"), 300, september, 24 * 60 + 7, QStringLiteral("Q\u00c8\u00d2P7"), 11}),
      pupil({QStringLiteral("Bianchi Anna"), 60, september.addDays(20), 36 * 60, QStringLiteral("ZX\u00c0"), 12}),
      pupil({QStringLiteral("Verdi Luca"), 12, QDateTime(QDate(2026, 3, 2), QTime(8, 30)), 9, QStringLiteral("QWM"), 13, 5}),
      pupil({QStringLiteral("Esposito Sara"), 150, september, 2 * 24 * 60, QStringLiteral("\u00d2\u00c0\u00d9"), 14}),
      pupil({QStringLiteral("Colombo Giulia"), 90, september.addDays(3), 3 * 24 * 60 + 61, QStringLiteral("QB"), 15}),
      pupil({QStringLiteral("Ricci Pietro"), 3, QDateTime(QDate(2026, 5, 4), QTime(10, 0)), 6, QString(), 16, 0}),
  };
}

}  // namespace zembrolle::demo
