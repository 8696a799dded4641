// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's keyboard panels as the teacher uses them: pointing at a
// key shows that key's figures, the class's group and days change what is
// summed, and the family pages come out one a pupil.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "resultsview/widgets/ClassKeysPanel.h"
#include "resultsview/drawing/FamilyPage.h"
#include "resultsview/widgets/KeyHeatBox.h"
#include "resultsview/widgets/PupilKeysPanel.h"
#include "resultsview/widgets/TrendChart.h"
#include "results/tests/QtPrinters.h"
#include "resultsview/tests/KeyFiguresByHand.h"
#include "resultsview/widgets/tests/KeyDemo.h"
#include "typing/ItalianKeyboard.h"

using namespace zembrolle;
using zembrolle::testing::figures;

namespace {

QPoint centreOf(const KeyHeatMap* map, const char* name) {
  return map->keyRect(keyboard::keyIndex(QLatin1String(name))).center().toPoint();
}

// Moves the pointer onto `at` and lets the move arrive: on a real display it
// comes back from the server a little later.
void pointAt(KeyHeatMap* map, QPoint at, int expectedKey) {
  QTest::mouseMove(map, at);
  for (int wait = 0; wait < 40 && map->shownKey() != expectedKey; ++wait) QTest::qWait(25);
}

int pagesIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  // Page objects, not the page tree ("/Type /Pages").
  return int(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

}  // namespace

TEST(KeyHeatBox, PointingAtAKeyShowsItsFigures) {
  // The side label follows the pointer key by key, in both views; leaving
  // the keys shows the hint again, and a click keeps a key shown.
  KeyTable table;
  table[u'Q'] = figures(12, 10, 5, 14000, {{u'a', 3}, {u'w', 1}});
  table[u'W'] = figures(8, 8, 0, 6400);
  KeyHeatBox box;
  box.resize(900, 320);
  box.setFigures(onKeyboard(table));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  KeyHeatMap* map = box.map();
  const QString hint = box.detailsText();

  pointAt(map, centreOf(map, "AD01"), keyboard::keyIndex(QStringLiteral("AD01")));
  EXPECT_EQ(map->shownKey(), keyboard::keyIndex(QStringLiteral("AD01")));
  EXPECT_EQ(box.detailsText(), QStringLiteral("Tasto Q\nTasso di errore: 58%\nAttesi: 12\nGiusti: 10\nMancati: 2\n"
                                              "Errori: 5\nTempo medio: 1,4 s\nPremuto invece: A (3 volte), W (1 volta)"));

  // The tooltip over the key says the same.
  const QPoint q = centreOf(map, "AD01");
  QHelpEvent help(QEvent::ToolTip, q, map->mapToGlobal(q));
  QApplication::sendEvent(map, &help);
  EXPECT_EQ(QToolTip::text(), box.detailsText());
  // A tip left open would stand between the pointer and the keys below Q.
  QToolTip::hideText();
  for (int wait = 0; wait < 80 && QToolTip::isVisible(); ++wait) QTest::qWait(25);

  box.findChildren<QRadioButton*>().at(1)->click();  // by time
  EXPECT_EQ(map->view(), HeatView::Times);
  pointAt(map, centreOf(map, "AD02"), keyboard::keyIndex(QStringLiteral("AD02")));
  EXPECT_TRUE(box.detailsText().startsWith(QStringLiteral("Tasto W\nTasso di errore: 0%\nAttesi: 8")))
      << box.detailsText().toStdString();

  pointAt(map, centreOf(map, "AC05"), keyboard::keyIndex(QStringLiteral("AC05")));  // G, never expected
  EXPECT_EQ(box.detailsText(), QStringLiteral("Tasto G\nMai atteso"));

  QTest::mouseClick(map, Qt::LeftButton, {}, centreOf(map, "AD01"));
  pointAt(map, QPoint(2, 2), keyboard::keyIndex(QStringLiteral("AD01")));  // off the keys: the clicked key stays
  EXPECT_TRUE(box.detailsText().startsWith(QStringLiteral("Tasto Q\n")));
  QTest::mouseClick(map, Qt::LeftButton, {}, centreOf(map, "AD01"));
  pointAt(map, QPoint(1, 1), -1);
  EXPECT_EQ(box.detailsText(), hint);
}

TEST(KeyHeatMap, EveryKeyLiesWithinTheWidgetAndIsFoundWhereItIsDrawn) {
  KeyHeatMap map;
  for (const QSize size : {QSize(360, 150), QSize(700, 300), QSize(1200, 900)}) {
    map.resize(size);
    for (int i = 0; i < int(keyboard::italianKeys().size()); ++i) {
      const QRectF key = map.keyRect(i);
      EXPECT_TRUE(QRectF(map.rect()).contains(key)) << i;
      EXPECT_EQ(map.keyAt(key.center()), i) << i;
    }
  }
}

TEST(PupilKeysPanel, ShowsThePupilsHardestKeysAndGroupsAYearByWeek) {
  const std::vector<PupilKeys> pupils = demo::classOfSix();
  PupilKeysPanel panel;
  panel.showPupil(pupils[0]);  // 300 rounds over a year
  EXPECT_TRUE(panel.title().startsWith(QStringLiteral("Rossi Mario: 300 partite (33 interrotte)")))
      << panel.title().toStdString();
  EXPECT_EQ(panel.hardKeysText().count(u'\n'), PanelHardKeys - 1);
  const std::vector<TrendPoint>& weeks = panel.accuracyChart()->points();
  EXPECT_GT(weeks.size(), 30u);
  EXPECT_LT(weeks.size(), 60u);
  panel.showPupil(pupils[2]);  // twelve rounds of one morning
  ASSERT_EQ(panel.accuracyChart()->points().size(), 12u);
  EXPECT_EQ(panel.accuracyChart()->points().front().label, "08:30");
  panel.clear();
  EXPECT_TRUE(panel.accuracyChart()->points().empty());
}

TEST(ClassKeysPanel, SumsTheChosenPupilsOverTheChosenDays) {
  // The source is asked again for other days; leaving a pupil out takes
  // their figures off the keyboard and out of the stuck lists.
  std::vector<PupilKeys> pupils(2);
  pupils[0].key = QStringLiteral("rossi mario");
  pupils[0].name = QStringLiteral("Rossi Mario");
  pupils[0].keys[u'Q'] = figures(10, 7, 3, 5000);
  pupils[1].key = QStringLiteral("bianchi anna");
  pupils[1].name = QStringLiteral("Bianchi Anna");
  pupils[1].keys[u'Q'] = figures(10, 9, 2, 5000);
  QList<std::pair<QDate, QDate>> asked;
  ClassKeysPanel panel;
  panel.setSource([&](const QDate& from, const QDate& to) {
    asked.append({from, to});
    return pupils;
  });
  const int q = keyboard::keyIndex(QStringLiteral("AD01"));
  EXPECT_EQ(panel.keyboard()->map()->figures().keys[std::size_t(q)].figures.expected, 20);
  ASSERT_GE(panel.hardKeys()->rowCount(), 1);
  // The group gets Q wrong 45 % of the time: only Rossi does worse.
  EXPECT_EQ(panel.hardKeys()->item(0, 2)->text(), "Rossi Mario (60%)");

  panel.choose({QStringLiteral("bianchi anna")});
  EXPECT_EQ(panel.keyboard()->map()->figures().keys[std::size_t(q)].figures.expected, 10);
  EXPECT_EQ(panel.hardKeys()->item(0, 2)->text(), "Bianchi Anna (30%)");
  EXPECT_EQ(panel.title(), "Il gruppo: 1 alunno su 2, 0 partite");

  panel.setDays(QDate(2026, 3, 1), QDate(2026, 3, 31));
  ASSERT_FALSE(asked.isEmpty());
  EXPECT_EQ(asked.back(), std::make_pair(QDate(2026, 3, 1), QDate(2026, 3, 31)));
  EXPECT_EQ(panel.chosen(), QSet<QString>{QStringLiteral("bianchi anna")});
}

TEST(FamilyPage, APdfHasOnePageForEachPupil) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("famiglie.pdf"));
  const std::vector<PupilKeys> pupils = demo::classOfSix();
  QString error;
  ASSERT_TRUE(writeFamilyPdf(path, pupils, QDate(2026, 6, 1), &error)) << error.toStdString();
  EXPECT_EQ(pagesIn(path), int(pupils.size()));
  ASSERT_TRUE(writeFamilyPdf(path, {pupils[5]}, QDate(2026, 6, 1)));
  EXPECT_EQ(pagesIn(path), 1);
  EXPECT_FALSE(writeFamilyPdf(dir.filePath(QStringLiteral("nessuna/cartella/famiglie.pdf")), pupils,
                              QDate(2026, 6, 1), &error));
  EXPECT_FALSE(error.isEmpty());
}
