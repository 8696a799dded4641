// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard as drawn: the keys lit on screen are exactly those of the
// character, Shift included; the game window grows by the keyboard's band
// and keeps its falling area; no key cap covers another's and Return
// reaches down into the next row; the mode is the account's, else the school's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <set>

#include "typing/ItalianKeyboard.h"
#include "typing/KeyShape.h"
#include "round/keyboard/KeyboardSetting.h"
#include "round/widgets/GameSurface.h"
#include "round/widgets/KeyboardView.h"
#include "testsupport/GameWindowRig.h"

using namespace zembrolle;

namespace {

// Names of the keys drawn lit: sampled right of the middle of each key's
// upper half, where no label is drawn.
std::set<QString> litKeys(KeyboardView& view) {
  const QImage image = view.grab().toImage();
  std::set<QString> lit;
  const auto& keys = keyboard::italianKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const QRectF r = view.keyRect(static_cast<int>(i));
    const QPoint at(static_cast<int>(r.right() - r.height() * 0.25), static_cast<int>(r.top() + r.height() * 0.4));
    if (image.pixelColor(at) == QColor(255, 240, 60)) lit.insert(keys[i].name);
  }
  return lit;
}

}  // namespace

TEST(KeyboardViewTest, TheLitKeysAreTheCharactersOwn) {
  KeyboardView view;
  view.resize(620, 210);
  const struct { char16_t c; std::set<QString> keys; } rows[] = {
      {u'F', {"AC04"}},          {u'7', {"AE07"}},          {u'è', {"AD11"}},          {u'ò', {"AC10"}},
      {u'à', {"AC11"}},          {u'ù', {"BKSL"}},          {u'é', {"AD11", "LFSH"}},  {u'ç', {"AC10", "LFSH"}},
      {u'°', {"AC11", "LFSH"}},  {u'£', {"AE03", "RTSH"}},  {u'!', {"AE01", "RTSH"}},  {u'=', {"AE10", "LFSH"}},
  };
  for (const auto& row : rows) {
    view.setLit(QChar(row.c));
    EXPECT_EQ(litKeys(view), row.keys) << QString(QChar(row.c)).toStdString();
  }
  view.setLit(std::nullopt);
  EXPECT_TRUE(litKeys(view).empty());
}

TEST(KeyShapeTest, ReturnReachesDownBesideTheKeyUnderItAndNoCapCoversAnothersMiddle) {
  const double unit = 40;
  const auto& keys = keyboard::italianKeys();
  const auto rectOf = [&](std::size_t i) { return keyboard::keyCapRect(keys[i], {}, unit); };
  const auto shapeOf = [&](std::size_t i) { return keyboard::keyShape(keys[i], rectOf(i), unit); };
  const auto indexOf = [](const char* name) { return std::size_t(keyboard::keyIndex(QLatin1String(name))); };
  // Under its own row, between the last key there and the keyboard's edge.
  const QRectF under = rectOf(indexOf("BKSL"));
  const QPointF lower((under.right() + keyboard::Width * unit) / 2, under.center().y());
  EXPECT_TRUE(shapeOf(indexOf("RTRN")).contains(lower));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const QPainterPath shape = shapeOf(i);
    for (std::size_t j = 0; j < keys.size(); ++j)
      EXPECT_EQ(shape.contains(rectOf(j).center()), i == j) << keys[i].name.toStdString() << " " << keys[j].name.toStdString();
  }
}

class KeyboardWindowTest : public ::testing::Test, protected test::GameWindowRig {};

TEST_F(KeyboardWindowTest, TheKeyboardAddsItsBandUnderTheFallingAreaAndOffIsAsBefore) {
  window.loadPass();
  window.setKeyboardMode(KeyboardMode::Off);
  window.show();
  QCoreApplication::processEvents();
  const QSize off = window.size();
  const QSize surfaceOff = window.surface()->size();
  ASSERT_GT(surfaceOff.height(), 400);  // the design size
  window.setKeyboardMode(KeyboardMode::Always);
  window.resize(off.width(), off.height() + 160);  // the keyboard's band at the design size
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.keyboard()->isVisibleTo(&window));
  EXPECT_EQ(window.surface()->size(), surfaceOff);
  EXPECT_GE(window.keyboard()->geometry().top(), window.surface()->geometry().bottom());
  window.setKeyboardMode(KeyboardMode::Off);
  window.resize(off);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.keyboard()->isVisibleTo(&window));
  EXPECT_EQ(window.surface()->size(), surfaceOff);
}

TEST(KeyboardSettingTest, TheAccountsChoiceOutranksTheSchoolsWhichOutranksTheDefault) {
  QTemporaryDir dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  QCoreApplication::setOrganizationName(QStringLiteral("ZembrolleTest"));
  QCoreApplication::setApplicationName(QStringLiteral("ZembrolleTest"));
  const QString school = dir.filePath(QStringLiteral("tastiera.txt"));
  const auto writeSchool = [&](const QByteArray& text) {
    QFile f(school);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  };
  EXPECT_EQ(loadKeyboardMode(school), KeyboardMode::AfterError);  // no file, no choice
  writeSchool("sempre\r\n");
  EXPECT_EQ(loadKeyboardMode(school), KeyboardMode::Always);
  writeSchool("blu\n");
  EXPECT_EQ(loadKeyboardMode(school), KeyboardMode::AfterError);  // a word we do not know
  writeSchool("SPENTA");
  saveKeyboardMode(KeyboardMode::Always);
  EXPECT_EQ(loadKeyboardMode(school), KeyboardMode::Always);
  saveKeyboardMode(KeyboardMode::Off);
  EXPECT_EQ(loadKeyboardMode(school), KeyboardMode::Off);
}
