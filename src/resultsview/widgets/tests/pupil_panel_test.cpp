// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's rounds table: the errors count wrong keys only, so the items
// a pupil let fall stand beside them, found in the detailed log by the
// round's end; a round the detailed log does not hold shows none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

#include "resultsview/ResultsBook.h"
#include "resultsview/widgets/PupilChartView.h"
#include "resultsview/widgets/PupilPanel.h"

using namespace zembrolle;

namespace {

LoggedRound logged(const QDateTime& end, int avanzamento) {
  LoggedRound round;
  round.nomeAlunno = QStringLiteral("Rossi Mario");
  round.esercizio = QStringLiteral("Liv.1 - 1 LETTERA MAIUSCOLA");
  round.livello = 1;
  round.avanzamento = avanzamento;
  round.quando = end;
  return round;
}

QString cell(const QTableWidget& table, int row, const QString& header) {
  for (int column = 0; column < table.columnCount(); ++column)
    if (table.horizontalHeaderItem(column)->text() == header)
      return table.item(row, column) ? table.item(row, column)->text() : QString();
  ADD_FAILURE() << "no column " << header.toStdString();
  return {};
}

TEST(PupilPanel, ShowsTheItemsLetFallBesideTheErrors) {
  const QDateTime first(QDate(2026, 3, 2), QTime(10, 0, 0));
  const QDateTime second(QDate(2026, 3, 2), QTime(10, 5, 0));
  ResultsBook book;
  book.add({logged(first, 40), logged(second, 20)});
  RoundKeys detail;
  detail.end = QDateTime(first.date(), first.time(), Qt::UTC);  // as the detailed log reads it
  detail.itemsLanded = 7;
  PupilPanel panel;
  panel.showPupil(book, 0, {}, {detail});
  const auto* table = panel.findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 2);
  // The latest first: the second round is not in the detailed log.
  EXPECT_EQ(cell(*table, 0, QStringLiteral("Mancati")), QString());
  EXPECT_EQ(cell(*table, 1, QStringLiteral("Mancati")), QStringLiteral("7"));
}

TEST(PupilPanel, CountsItsRoundsInTheTitle) {
  ResultsBook book;
  book.add({logged(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 40)});
  PupilPanel panel;
  panel.showPupil(book, 0, {});
  EXPECT_EQ(panel.title(), QStringLiteral("Rossi Mario: 1 partita"));
  book.add({logged(QDateTime(QDate(2026, 3, 2), QTime(10, 5)), 40)});
  panel.showPupil(book, 0, {});
  EXPECT_EQ(panel.title(), QStringLiteral("Rossi Mario: 2 partite"));
}

TEST(PupilPanel, AScreenReaderNamesEachChartAsItsTitleDoes) {
  ResultsBook book;
  book.add({logged(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 40)});
  PupilPanel panel;
  panel.showPupil(book, 0, {});
  QStringList names;
  for (const QWidget* chart : panel.findChildren<PupilChartView*>()) names << chart->accessibleName();
  names.sort();
  EXPECT_EQ(names, (QStringList{"Errori per partita", "Punti per partita"}));
}

TEST(PupilPanel, KeepsTheExerciseReadableOnASmallScreen) {
  ResultsBook book;
  book.add({logged(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 17),
            logged(QDateTime(QDate(2026, 3, 2), QTime(10, 5)), 40)});
  const QString level = QStringLiteral("Liv.1 - ");
  // The panel's width beside the class table at 1024 x 600, and at 1920 x 1080.
  for (const int width : {430, 900}) {
    SCOPED_TRACE(width);
    PupilPanel panel;
    panel.resize(width, 560);
    panel.showPupil(book, 0, {});
    panel.show();
    QApplication::processEvents();
    const auto* table = panel.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->columnWidth(1), table->fontMetrics().horizontalAdvance(level));
    // Where there is room, the exercise fills it: no empty band, no scrolling.
    if (width > 800) {
      EXPECT_EQ(table->horizontalHeader()->length(), table->viewport()->width());
    }
  }
}

}  // namespace
