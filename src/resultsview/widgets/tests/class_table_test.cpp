// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class table at a classroom's screen sizes: whatever the figures
// beside them need, the pupils' names are read whole; where the figures do
// not fit, they scroll sideways, not the names.
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "resultsview/widgets/ResultsWindow.h"

using namespace zembrolle;

namespace {

QTableView* classTable(ResultsWindow& window) {
  // The only table that is not a plain table of cells.
  for (QTableView* view : window.findChildren<QTableView*>())
    if (!qobject_cast<QTableWidget*>(view)) return view;
  return nullptr;
}

}  // namespace

TEST(ClassTable, ShowsWholeNamesAtClassroomSizes) {
  const QStringList names = {QStringLiteral("Bianchi Luca"), QStringLiteral("Della Valle Maria Antonietta"),
                             QStringLiteral("Rossi Mario")};
  const QTemporaryDir folder;
  QFile log(folder.path() + QStringLiteral("/DatiZemb.csv"));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly));
  log.write("Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n");
  for (const QString& name : names) {
    log.write(QStringLiteral("%1;Liv.12 - x; 1499; 12;10-02-2026 09:03:00; 40\r\n").arg(name).toUtf8());
  }
  log.close();

  // Less a window manager's title bar.
  for (const QSize screen : {QSize(1024, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
    ResultsWindow window;
    window.openLogs({folder.path()});
    window.setWindowState(Qt::WindowNoState);
    window.resize(screen - QSize(0, 32));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTableView* table = classTable(window);
    ASSERT_NE(table, nullptr);
    for (int wait = 0; wait < 100 && table->model()->rowCount() < names.size(); ++wait) QTest::qWait(50);
    ASSERT_EQ(table->model()->rowCount(), names.size());
    QTest::qWait(50);

    const QFontMetrics metrics(table->font());
    for (const QString& name : names) {
      EXPECT_GT(table->columnWidth(0), metrics.horizontalAdvance(name)) << name.toStdString();
    }
    // Scrolled back to its start, the names are in sight.
    table->horizontalScrollBar()->setValue(0);
    EXPECT_EQ(table->columnViewportPosition(0), 0);
    // The name takes no more than it needs where the figures scroll.
    const int figures = table->horizontalHeader()->length() - table->columnWidth(0);
    if (table->viewport()->width() < figures + table->columnWidth(0)) {
      EXPECT_LT(table->columnWidth(0), metrics.horizontalAdvance(names[1]) + 40);
    }
  }
}
