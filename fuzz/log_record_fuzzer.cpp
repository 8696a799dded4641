// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever a pupil's name and an exercise hold (any UTF-16, lone surrogates
// included) and whatever the numbers and the date, each log record is one
// line: the text log's of fixed width, the spreadsheet's of six fields whose
// texts are never read as formulas.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "results/CsvLogFormat.h"
#include "results/LogFields.h"
#include "results/TextLogFormat.h"
#include "shared/Windows1252.h"
#include "FuzzCheck.h"

namespace {

QString utf16Text(FuzzedDataProvider& in) {
  const auto units = in.ConsumeIntegralInRange<std::size_t>(0, 80);
  QString text;
  for (std::size_t i = 0; i < units && in.remaining_bytes() > 0; ++i) {
    text.append(QChar(in.ConsumeIntegral<char16_t>()));
  }
  return text;
}

// One line, ended by CR LF and holding no other line break.
void checkOneLine(const QByteArray& line) {
  check(line.endsWith("\r\n"));
  check(line.count('\r') == 1 && line.count('\n') == 1);
}

// The fields of a spreadsheet line, read as a spreadsheet reads them.
std::vector<QByteArray> csvFields(QByteArray line) {
  line.chop(2);
  std::vector<QByteArray> fields(1);
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back().append('"');
      ++i;
    } else if (c == '"' && (quoted || fields.back().isEmpty())) {
      quoted = !quoted;
    } else if (c == ';' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back().append(c);
    }
  }
  check(!quoted);
  return fields;
}

bool readAsFormula(const QByteArray& field) {
  return !field.isEmpty() && QByteArray("=+-@").contains(field.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zembrolle;
  FuzzedDataProvider in(data, size);
  RoundRecord record;
  record.punti = in.ConsumeIntegral<int>();
  record.errori = in.ConsumeIntegral<int>();
  record.avanzamento = in.ConsumeIntegral<int>();
  // Any instant from year -9999 to 9999.
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(
      in.ConsumeIntegralInRange<qint64>(-377705116800000, 253402300799000), Qt::UTC);
  record.nomeAlunno = utf16Text(in);
  record.esercizio = utf16Text(in);

  // Every code point of a cleaned text is one unit the log's set holds.
  const QString safe = logSafeText(record.nomeAlunno);
  const QByteArray bytes = toWindows1252(safe);
  check(bytes.size() == safe.size());
  check(bytes.count('?') == safe.count(u'?'));

  const QByteArray text = textLogRecord(record, when);
  checkOneLine(text);
  const QByteArray plain = textLogRecord(RoundRecord{}, QDateTime(QDate(2006, 9, 1), QTime(8, 0), Qt::UTC));
  check(text.size() == plain.size());

  const QByteArray csv = csvLogRecord(record, when);
  checkOneLine(csv);
  const auto fields = csvFields(csv);
  check(fields.size() == 6);
  check(!readAsFormula(fields[0]) && !readAsFormula(fields[1]));
  return 0;
}
