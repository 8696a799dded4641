// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level dialog names the level from its options and keeps or forgets
// them as the pupil leaves it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "content/widgets/LevelDialogHost.h"

using namespace zembrolle;

namespace {

// Looks the button up by the object name DialogLiv gives it. The result is null if no child has
// that name.
QAbstractButton* control(DialogLiv* dialog, const char* name) {
  return dialog->findChild<QAbstractButton*>(name);
}

// Runs `action` on the dialog as soon as the host shows it.
void whenShown(LevelDialogHost& host, std::function<void(DialogLiv*)> action) {
  // ScegliLivello blocks in the dialog's exec. The zero-delay timer fires only once that modal
  // loop runs, so the action finds the dialog already shown. The action must end it with OK,
  // Annulla or close, or exec never returns.
  QTimer::singleShot(0, [&host, action] { action(host.dialog()); });
  host.ScegliLivello();
}

}  // namespace

// load builds the dialog, and its constructor already calls AggiornaLiv. So the text and Livello
// hold level 1 before the dialog is ever shown.
TEST(LevelDialog, OpensOnLevelOneAndFollowsTheOptions) {
  GameState state;
  LevelDialogHost host(state);
  EXPECT_EQ(host.load().text1(), "Liv.1 - 1 LETTERA MAIUSCOLA");
  EXPECT_EQ(state.Livello, 1);
  whenShown(host, [](DialogLiv* d) {
    QTest::mouseClick(control(d, "Opt_minus"), Qt::LeftButton);
    EXPECT_EQ(d->text1(), "Liv.2 - 1 Lettera minuscola");
    QTest::mouseClick(control(d, "Opt_3"), Qt::LeftButton);
    EXPECT_EQ(d->text1(), "Liv.6 - 3 Lettere minuscole");
    // With "minuscole" still checked, switching to specials and then to two characters gives 6 * 2
    // + 2 * 1 + 2 = 16.
    QTest::mouseClick(control(d, "OptLS"), Qt::LeftButton);
    QTest::mouseClick(control(d, "Opt_2"), Qt::LeftButton);
    control(d, "OKButton")->click();
  });
  EXPECT_EQ(state.Livello, 16);
  EXPECT_EQ(state.DescrLivello, "Liv.16 - 2 Numeri&Lettere minuscole & caratteri speciali");
}

// The host forwards the dialog's signal, so the spy on the host sees the one line that OK emits.
// The test expects 142 characters, the pupil's name at the start and the level text from index 52
// on.
TEST(LevelDialog, OkBuildsTheInformationLineForBothWindows) {
  GameState state;
  state.NomeAlunno = "Bianchi Anna";
  LevelDialogHost host(state);
  QSignalSpy lines(&host, &LevelDialogHost::infoLineChanged);
  whenShown(host, [](DialogLiv* d) { control(d, "OKButton")->click(); });
  ASSERT_EQ(lines.size(), 1);
  const QString line = lines.front().front().toString();
  EXPECT_EQ(line.size(), 142);
  EXPECT_TRUE(line.startsWith("  Alunno : Bianchi Anna "));
  EXPECT_EQ(line.mid(52).trimmed(), "Esercizio : Liv.1 - 1 LETTERA MAIUSCOLA");
}

// Annulla sets Livello to 0 but leaves DescrLivello at level 7. The host keeps the dialog, so
// "Lettere e numeri" is still checked when it is shown again.
TEST(LevelDialog, CancelLeavesNoLevelButKeepsTheOptionsForNextTime) {
  GameState state;
  LevelDialogHost host(state);
  whenShown(host, [](DialogLiv* d) {
    QTest::mouseClick(control(d, "OptLN"), Qt::LeftButton);
    control(d, "CancelButton")->click();
  });
  EXPECT_EQ(state.Livello, 0);
  EXPECT_EQ(state.DescrLivello, "Liv.7 - 1 NUMERO&LETTERA MAIUSCOLA");
  whenShown(host, [](DialogLiv* d) {
    EXPECT_TRUE(static_cast<QRadioButton*>(control(d, "OptLN"))->isChecked());
    EXPECT_EQ(d->text1(), "Liv.7 - 1 NUMERO&LETTERA MAIUSCOLA");
    control(d, "OKButton")->click();
  });
  EXPECT_EQ(state.Livello, 7);
}

// close() runs closeEvent, which zeroes Livello and marks the dialog. The host then deletes it, so
// the next show builds a new dialog with its starting options.
TEST(LevelDialog, ClosingByTheWindowButtonForgetsTheOptions) {
  GameState state;
  LevelDialogHost host(state);
  whenShown(host, [](DialogLiv* d) {
    QTest::mouseClick(control(d, "Opt_3"), Qt::LeftButton);
    d->close();
  });
  EXPECT_EQ(state.Livello, 0);
  whenShown(host, [&state](DialogLiv* d) {
    // The new dialog's constructor has already run AggiornaLiv, so Livello is back to 1 before the
    // action runs.
    EXPECT_EQ(state.Livello, 1);  // set again on loading, before any click
    EXPECT_TRUE(static_cast<QRadioButton*>(control(d, "Opt_1"))->isChecked());
    control(d, "OKButton")->click();
  });
  EXPECT_EQ(state.Livello, 1);
}

// A press on the caption clicks its radio button, which also updates the level: specials, one
// character and capitals give 12 + 0 + 1 = 13.
TEST(LevelDialog, ClickingAnOptionsCaptionSelectsIt) {
  GameState state;
  LevelDialogHost host(state);
  whenShown(host, [](DialogLiv* d) {
    QTest::mouseClick(d->findChild<QWidget*>("OptLSCaption"), Qt::LeftButton);
    EXPECT_TRUE(static_cast<QRadioButton*>(control(d, "OptLS"))->isChecked());
    control(d, "OKButton")->click();
  });
  EXPECT_EQ(state.Livello, 13);
}
