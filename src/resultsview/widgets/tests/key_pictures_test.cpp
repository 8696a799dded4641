// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key panels in the results window at a classroom's screen sizes: at
// 1024x600 and 1280x1024 every panel gets at least the room it needs, the
// keys stay big enough to read their figures, and pictures of the panels
// and of the family pages are left in the build folder to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "resultsview/widgets/ClassKeysPanel.h"
#include "resultsview/drawing/FamilyPage.h"
#include "resultsview/widgets/KeyHeatBox.h"
#include "resultsview/widgets/PupilKeysPanel.h"
#include "resultsview/widgets/ResultsWindow.h"
#include "resultsview/widgets/TrendChart.h"
#include "resultsview/widgets/tests/KeyDemo.h"
#include "typing/ItalianKeyboard.h"

using namespace zembrolle;

namespace {

// Below this a key's printed figure is no longer legible.
constexpr double SmallestKey = 28;

QString shotsDir() {
  const QString dir = QStringLiteral(KEY_SHOTS_DIR);
  QDir().mkpath(dir);
  return dir;
}

// The demo class's rounds as the spreadsheet log has them, so the window's
// table lists the same pupils the key figures speak of.
void writeLog(const QString& folder, const std::vector<PupilKeys>& pupils) {
  QFile log(folder + QStringLiteral("/DatiZemb.csv"));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly));
  log.write("Nome alunno;Esercizio;Punti-B/m;Errori;Data;Avanzamento\r\n");
  for (const PupilKeys& pupil : pupils) {
    for (const RoundKeys& round : pupil.rounds) {
      log.write(QStringLiteral("%1;Liv.%2; %3; %4;%5; %6\r\n")
                    .arg(pupil.name)
                    .arg(round.level)
                    .arg(round.rightFirstKey * 10)
                    .arg(round.characters - round.rightFirstKey)
                    .arg(round.end.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")))
                    .arg(round.abandoned ? 15 : 40)
                    .toLatin1());
    }
  }
}

void selectPupil(ResultsWindow& window, const QString& name) {
  // The class table: the only one that is not a plain table of cells.
  QTableView* table = nullptr;
  for (QTableView* view : window.findChildren<QTableView*>())
    if (!qobject_cast<QTableWidget*>(view)) table = view;
  ASSERT_NE(table, nullptr);
  // The logs are read once the window's event loop runs.
  for (int wait = 0; wait < 100 && table->model()->rowCount() == 0; ++wait) QTest::qWait(50);
  for (int row = 0; row < table->model()->rowCount(); ++row) {
    if (table->model()->index(row, 0).data().toString() == name) {
      table->selectRow(row);
      return;
    }
  }
  QStringList names;
  for (int row = 0; row < table->model()->rowCount(); ++row) names << table->model()->index(row, 0).data().toString();
  FAIL() << "no row for " << name.toStdString() << " in " << names.join(u'|').toStdString();
}

void expectRoom(QWidget* panel) {
  for (QWidget* child : panel->findChildren<QWidget*>()) {
    const bool ours = qobject_cast<KeyHeatMap*>(child) || qobject_cast<TrendChart*>(child) ||
                      (qobject_cast<QAbstractItemView*>(child) && !qobject_cast<QHeaderView*>(child)) || qobject_cast<KeyHeatBox*>(child);
    if (!child->isVisible() || !ours) continue;
    const QSize need = child->minimumSizeHint();
    EXPECT_GE(child->width() + 1, std::min(need.width(), child->maximumWidth()))
        << child->metaObject()->className() << " " << child->objectName().toStdString();
    EXPECT_GE(child->height() + 1, std::min(need.height(), child->maximumHeight()))
        << child->metaObject()->className() << " " << child->objectName().toStdString();
  }
}

}  // namespace

TEST(KeyPanelPictures, FitTheWindowAtClassroomSizes) {
  const std::vector<PupilKeys> pupils = demo::classOfSix();
  const QTemporaryDir folder;
  writeLog(folder.path(), pupils);
  // A window manager's title bar takes about this much of the screen.
  const struct { QSize screen; const char* name; } sizes[] = {{{1024, 600}, "1024x600"}, {{1280, 1024}, "1280x1024"}};
  for (const auto& size : sizes) {
    ResultsWindow window;
    window.setKeySource([&](const QDate& from, const QDate& to) {
      // Whole-period figures: the demo has no per-day key tables.
      Q_UNUSED(from);
      Q_UNUSED(to);
      return pupils;
    });
    window.openLogs({folder.path()});
    // The test screen is smaller than a classroom's: the window would be
    // maximised to it, not given the size under test.
    window.setWindowState(Qt::WindowNoState);
    window.resize(size.screen - QSize(0, 32));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    selectPupil(window, QStringLiteral("Rossi Mario"));
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    auto* pupilPanel = window.findChild<PupilKeysPanel*>();
    auto* classPanel = window.findChild<ClassKeysPanel*>();
    ASSERT_NE(pupilPanel, nullptr);
    ASSERT_NE(classPanel, nullptr);

    tabs->setCurrentWidget(pupilPanel);
    QTest::qWait(50);
    EXPECT_TRUE(pupilPanel->title().startsWith(QStringLiteral("Rossi Mario")));
    KeyHeatMap* map = pupilPanel->keyboard()->map();
    const int q = keyboard::keyIndex(QStringLiteral("AD01"));
    EXPECT_GE(map->keyRect(q).width(), SmallestKey) << size.name;
    // Q clicked, so the picture shows a key's figures beside the keys.
    QTest::mouseClick(map, Qt::LeftButton, {}, map->keyRect(q).center().toPoint());
    expectRoom(pupilPanel);
    EXPECT_TRUE(window.grab().save(shotsDir() + QStringLiteral("/pupil-keys-%1.png").arg(QLatin1String(size.name))));

    // A pupil of one morning, by the time taken to find each key.
    selectPupil(window, QStringLiteral("Verdi Luca"));
    pupilPanel->keyboard()->setView(HeatView::Times);
    QTest::qWait(50);
    EXPECT_EQ(pupilPanel->accuracyChart()->points().front().label, "08:30");
    EXPECT_TRUE(window.grab().save(shotsDir() + QStringLiteral("/pupil-times-%1.png").arg(QLatin1String(size.name))));

    tabs->setCurrentWidget(classPanel);
    QTest::qWait(50);
    KeyHeatMap* classMap = classPanel->keyboard()->map();
    EXPECT_GE(classMap->keyRect(q).width(), SmallestKey) << size.name;
    QTest::mouseClick(classMap, Qt::LeftButton, {}, classMap->keyRect(q).center().toPoint());
    EXPECT_TRUE(classPanel->keyboard()->detailsText().contains(QStringLiteral("Inciampano su Q: ")));
    expectRoom(classPanel);
    EXPECT_TRUE(window.grab().save(shotsDir() + QStringLiteral("/class-keys-%1.png").arg(QLatin1String(size.name))));

    // The family pages of the pupils in the table.
    EXPECT_EQ(window.shownPupilsKeys().size(), pupils.size());
  }
}

TEST(KeyPanelPictures, FamilyPagesRenderToPictures) {
  const QString pdf = shotsDir() + QStringLiteral("/famiglie.pdf");
  ASSERT_TRUE(writeFamilyPdf(pdf, demo::classOfSix(), QDate(2026, 6, 1)));
  const QString render = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (render.isEmpty()) GTEST_SKIP() << "pdftoppm is missing: no pictures of the family pages";
  for (const int height : {1024, 600}) {
    QProcess process;
    process.start(render, {QStringLiteral("-png"), QStringLiteral("-scale-to"), QString::number(height),
                           pdf, shotsDir() + QStringLiteral("/famiglia-%1").arg(height)});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  }
  EXPECT_TRUE(QFile::exists(shotsDir() + QStringLiteral("/famiglia-1024-1.png")));
}
