// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The spreadsheet log's vocabulary, shared by its writing (CsvLogFormat.cpp)
// and its reading (CsvLogReading.cpp): what one writes, the other reads.

#include <QString>
#include <QStringView>

#include <QStringList>

#include <array>
#include <optional>

namespace zembrolle::csvlog {

inline constexpr QChar Separator = u';';
inline constexpr QChar Quote = u'"';

// The header line's column names, in the order of a record's fields.
inline constexpr std::array<QStringView, 6> HeaderNames = {
    u"Nome alunno", u"Esercizio", u"Punti-B/m", u"Errori", u"Data", u"Avanzamento"};

// A spreadsheet takes a cell opening with one of "=+-@" for a formula; the
// log writes such a text behind an apostrophe, which the spreadsheet hides.
// A text already opening with an apostrophe before such a character gets
// one more, so taking one off always gives back the text as written.
bool needsFormulaGuard(QStringView text);
QString withFormulaGuard(const QString& text);
QString withoutFormulaGuard(QString text);

// Fields as a spreadsheet splits them: a field that opens with a quote runs
// to its closing quote, "" standing for one quote. Nothing when a quoted
// field is left open or its closing quote is followed by anything but ";".
std::optional<QStringList> splitQuoted(QStringView text);

}  // namespace zembrolle::csvlog
