// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rounds of the detailed log, written as the game writes them, for the key
// figures' tests.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

#include "results/DetailLogFormat.h"

namespace zembrolle::testing {

// A character: typed after `ms` with these wrong keys first, left untyped
// with these wrong keys, or never reached.
inline CharRecord typed(int ms, QString wrong = {}) { return {{}, 0, CharRecord::State::Typed, ms, std::move(wrong)}; }
inline CharRecord untyped(QString wrong = {}) { return {{}, 0, CharRecord::State::Untyped, std::nullopt, std::move(wrong)}; }
inline CharRecord notReached() { return {{}, 0, CharRecord::State::NotReached, std::nullopt, {}}; }

inline ItemRecord item(const QString& text, ItemRecord::Outcome outcome, std::vector<CharRecord> chars) {
  ItemRecord r{0, 0.0, text, outcome, std::move(chars)};
  for (std::size_t i = 0; i < r.characters.size(); ++i) {
    r.characters[i].character = text[static_cast<qsizetype>(i)];
    r.characters[i].position = static_cast<int>(i + 1);
  }
  return r;
}

struct DetailRound {
  QString id;
  QString name;
  QString esercizio;
  QDateTime end;  // the start is a minute before
  bool abandoned = false;
  std::vector<ItemRecord> items;
};

inline QByteArray detailRows(DetailRound round) {
  RoundRecord record;
  record.nomeAlunno = round.name;
  record.esercizio = round.esercizio;
  record.startedAt = round.end.addSecs(-60);
  record.items.abandoned = round.abandoned;
  for (std::size_t i = 0; i < round.items.size(); ++i) round.items[i].position = static_cast<int>(i + 1);
  record.items.items = round.items;
  return detailLogRecord(record, round.end, {round.id, QStringLiteral("PC1")});
}

inline QDateTime at(const char* text) {
  // As the log's reading gives its times back.
  const QDateTime t = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
  return QDateTime(t.date(), t.time(), Qt::UTC);
}

}  // namespace zembrolle::testing
