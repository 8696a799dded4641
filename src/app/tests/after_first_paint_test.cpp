// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work put off until a window is on screen runs once, after its first
// paint and never before it, or after the time limit when it never paints.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <QWidget>

#include "app/AfterFirstPaint.h"

using namespace zembrolle;

namespace {

// A window that notes each of its paints in a shared log.
class LoggingWidget : public QWidget {
 public:
  explicit LoggingWidget(QStringList& log) : log_(log) {}

 protected:
  void paintEvent(QPaintEvent*) override { log_ << QStringLiteral("paint"); }

 private:
  QStringList& log_;
};

}  // namespace

TEST(AfterFirstPaint, RunsOnceRightAfterTheFirstPaint) {
  QStringList log;
  LoggingWidget window(log);
  window.resize(200, 100);
  afterFirstPaint(&window, [&log] { log << QStringLiteral("work"); }, 60'000);
  window.show();
  EXPECT_TRUE(log.isEmpty()) << "the work ran before anything was painted";
  ASSERT_TRUE(QTest::qWaitFor([&log] { return log.contains(QStringLiteral("work")); }, 5000));
  EXPECT_EQ(log.first(), QStringLiteral("paint"));
  window.repaint();
  window.hide();
  window.show();
  QTest::qWait(50);
  EXPECT_EQ(log.count(QStringLiteral("work")), 1);
}

TEST(AfterFirstPaint, RunsAtTheLatestWhenTheWindowNeverPaints) {
  QStringList log;
  LoggingWidget window(log);
  afterFirstPaint(&window, [&log] { log << QStringLiteral("work"); }, 100);
  ASSERT_TRUE(QTest::qWaitFor([&log] { return !log.isEmpty(); }, 5000));
  EXPECT_EQ(log, QStringList{QStringLiteral("work")});
}

TEST(AfterFirstPaint, NothingRunsForAWindowThatIsGone) {
  bool ran = false;
  {
    QStringList log;
    LoggingWidget window(log);
    afterFirstPaint(&window, [&ran] { ran = true; }, 10);
  }
  QTest::qWait(50);
  EXPECT_FALSE(ran);
}
