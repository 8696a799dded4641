// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The detailed results log, for a spreadsheet: one row for each character of
// every item a round showed, so a teacher filters by pupil and by character
// at once. Written by the game (DetailLogFormat.cpp), read back for the
// teacher's view (DetailLogReading.cpp), with the quoting and the formula
// guard of the spreadsheet log. Written rows are the bytes to append, CR LF
// included.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

#include "typing/RoundRecord.h"
#include "typing/ItemRecord.h"

namespace zembrolle {

inline constexpr char DetailLogFileName[] = "DatiZembDettaglio.csv";

// Who wrote a round and under which name it is told apart from every other
// round of every computer.
struct RoundSource {
  QString roundId;
  QString pcName;
};

// A new identifier for a round of this computer ended at `endedAt`: the
// computer's name, the end to the second and a random part, so two
// computers or two rounds in one second never share one.
RoundSource newRoundSource(const QDateTime& endedAt);

// The bytes of a written row that its round's other rows share and no other
// round's do: its identifier's field as written, quoting included (the row
// itself where it has no separator).
std::string_view detailRowRoundKey(std::string_view row);

QByteArray detailLogHeader();
// Every row of the round, in the order of its items and of their characters;
// empty when it showed no item. `endedAt` is the moment the other logs carry.
QByteArray detailLogRecord(const RoundRecord& record, const QDateTime& endedAt,
                           const RoundSource& source);

// One row read back: texts without their quoting and formula guard, times
// as written (no time zone).
struct DetailRow {
  QString roundId;
  QString pcName;
  QString nomeAlunno;
  QString esercizio;
  QDateTime roundStart;
  QDateTime roundEnd;
  bool abandoned = false;
  int itemPosition = 0;
  QDateTime fallStart;  // to the millisecond
  QString item;
  ItemRecord::Outcome outcome = ItemRecord::Outcome::Atterrato;
  QChar character;
  int characterPosition = 0;
  CharRecord::State state = CharRecord::State::NotReached;
  std::optional<int> millis;
  QString wrongKeys;
  bool operator==(const DetailRow&) const = default;
};

enum class DetailLineKind { Row, Header, Blank, Unreadable };

struct DetailLine {
  DetailLineKind kind = DetailLineKind::Unreadable;
  DetailRow row;  // only for DetailLineKind::Row
};

// `line` is one line's bytes without its LF; a CR before it is ignored.
DetailLine readDetailLogLine(QByteArrayView line);

// The same for the lines of one log read in order, faster: the rows of a
// round repeat its fields and those of their item, which are decoded once.
class DetailLineReader {
 public:
  DetailLine read(QByteArrayView line);

  struct RoundPart {
    QString roundId, pcName, nomeAlunno, esercizio;
    QDateTime roundStart, roundEnd;
    bool abandoned = false;
    bool readable = false;
  };
  struct ItemPart {
    int itemPosition = 0;
    QDateTime fallStart;
    QString item;
    ItemRecord::Outcome outcome = ItemRecord::Outcome::Atterrato;
    bool readable = false;
  };

 private:
  QByteArray roundBytes_;  // the raw fields of the round read last
  RoundPart round_;
  QByteArray itemBytes_;   // and of its item
  ItemPart item_;
  std::array<QString, 256> characters_;  // a character of one byte, read
};

}  // namespace zembrolle
