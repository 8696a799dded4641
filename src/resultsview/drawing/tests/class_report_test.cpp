// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class report is built from the figures alone: its title names the
// period and the days of the rounds shown, its note the level and the
// search as typed, and the chosen pupil gets a page with both charts.
#include <gtest/gtest.h>

#include "resultsview/drawing/ClassReport.h"
#include "results/tests/QtPrinters.h"

using namespace zembrolle;

namespace {

LoggedRound round(const char* name, const QDateTime& when, int level) {
  LoggedRound r;
  r.nomeAlunno = QString::fromUtf8(name);
  r.esercizio = QStringLiteral("Liv.%1 - x").arg(level);
  r.quando = when;
  r.livello = level;
  r.punti = 100;
  r.avanzamento = 40;
  return r;
}

const QDateTime Now(QDate(2024, 6, 14), QTime(18, 30), Qt::UTC);

}  // namespace

TEST(ClassReport, NamesThePeriodTheFiltersAndThePupil) {
  ResultsBook book;
  book.add({round("Rossi Mario", QDateTime(QDate(2024, 6, 3), QTime(9, 0), Qt::UTC), 2),
            round("Rossi Mario", QDateTime(QDate(2024, 6, 12), QTime(9, 0), Qt::UTC), 3),
            round("Bianchi Luca", QDateTime(QDate(2024, 6, 10), QTime(9, 0), Qt::UTC), 3)});
  ReportView everything;
  ReportView chosen{Period::All, {}, QStringLiteral(" ross")};
  chosen.filter.level = 3;
  chosen.filter.nameContains = QStringLiteral("ross");
  const struct {
    const char* what;
    ReportView view;
    int pupil;
    QString subtitle;
    QString pupilTitle;
  } cases[] = {
      {"the whole class, no pupil", everything, -1, "2 alunni; stampato il 14/06/2024 18:30", ""},
      {"a level and a search", chosen, 0, "Livello: Liv.3 \u00b7 Nomi con:  ross \u00b7 1 alunni; stampato il 14/06/2024 18:30",
       "Rossi Mario: 1 partita"},
  };
  for (const auto& c : cases) {
    const std::vector<PupilFigures> rows = classFigures(book, c.view.filter);
    const ReportContents report = classReport(book, rows, c.view, c.pupil, Now);
    EXPECT_EQ(report.rows.size(), rows.size()) << c.what;
    EXPECT_EQ(report.subtitle, c.subtitle) << c.what;
    EXPECT_EQ(report.pupilTitle, c.pupilTitle) << c.what;
    EXPECT_EQ(report.pupilCharts.isNull(), c.pupil < 0) << c.what;
  }
  EXPECT_EQ(classReport(book, classFigures(book, {}), everything, -1, Now).title,
            "Risultati della classe: Tutte le partite, dal 03/06/2024 al 12/06/2024");
}
