// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the detailed log back (its writing is DetailLogFormat.cpp).

#include <QStringList>

#include <algorithm>
#include <array>

#include "results/CsvLogSyntax.h"
#include "results/DetailLogFormat.h"
#include "results/DetailLogSyntax.h"
#include "results/Windows1252.h"

namespace zembrolle {
namespace {

using namespace detaillog;

std::optional<int> number(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<ItemRecord::Outcome> outcomeOf(const QString& text) {
  for (const auto outcome : {ItemRecord::Outcome::Colpito, ItemRecord::Outcome::Atterrato,
                             ItemRecord::Outcome::Interrotto}) {
    if (outcomeText(outcome) == text) return outcome;
  }
  return std::nullopt;
}

std::optional<CharRecord::State> stateOf(const QString& text) {
  if (text == Typed) return CharRecord::State::Typed;
  if (text == Untyped) return CharRecord::State::Untyped;
  if (text == NotReached) return CharRecord::State::NotReached;
  return std::nullopt;
}

QDateTime timeOf(const QString& text, QStringView form) {
  const QDateTime local = QDateTime::fromString(text, form.toString());
  // As written, never moved by a daylight-saving rule.
  return local.isValid() ? QDateTime(local.date(), local.time(), Qt::UTC) : QDateTime();
}

QString text(const QString& field) { return csvlog::withoutFormulaGuard(field); }

}  // namespace

DetailLine readDetailLogLine(QByteArrayView line) {
  if (line.endsWith('\r')) line.chop(1);
  if (line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
  if (line.trimmed().isEmpty()) return {DetailLineKind::Blank, {}};
  const auto fields = csvlog::splitQuoted(fromWindows1252(line));
  if (!fields || fields->size() != qsizetype(HeaderNames.size())) return {DetailLineKind::Unreadable, {}};
  const QStringList& f = *fields;
  if (std::equal(f.begin(), f.end(), HeaderNames.begin(), HeaderNames.end())) {
    return {DetailLineKind::Header, {}};
  }
  DetailRow row;
  row.roundId = text(f[0]);
  row.pcName = text(f[1]);
  row.nomeAlunno = text(f[2]);
  row.esercizio = text(f[3]);
  row.roundStart = timeOf(f[4], RoundTimeForm);
  row.roundEnd = timeOf(f[5], RoundTimeForm);
  const auto itemPosition = number(f[7]);
  row.fallStart = timeOf(f[8], FallTimeForm);
  row.item = text(f[9]);
  const auto outcome = outcomeOf(f[10]);
  const QString character = text(f[11]);
  const auto characterPosition = number(f[12]);
  const auto state = stateOf(f[13]);
  row.wrongKeys = text(f[15]);
  const bool abandonedKnown = f[6] == Yes || f[6] == No;
  if (!abandonedKnown || !itemPosition || !outcome || character.size() != 1 || !characterPosition ||
      !state || !row.roundEnd.isValid() || !row.fallStart.isValid()) {
    return {DetailLineKind::Unreadable, {}};
  }
  row.abandoned = f[6] == Yes;
  row.itemPosition = *itemPosition;
  row.outcome = *outcome;
  row.character = character[0];
  row.characterPosition = *characterPosition;
  row.state = *state;
  if (!f[14].isEmpty()) {
    row.millis = number(f[14]);
    if (!row.millis) return {DetailLineKind::Unreadable, {}};
  }
  return {DetailLineKind::Row, std::move(row)};
}

}  // namespace zembrolle
