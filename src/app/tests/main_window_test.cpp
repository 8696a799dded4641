// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window with the program's flow behind it: start-up, sound
// switch, ways to quit and launch checks, with players that record their
// commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDial>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/GameFlow.h"
#include "art/ArtRenderer.h"
#include "audio/volume/Volume.h"
#include "content/Levels.h"
#include "content/widgets/LevelDialogHost.h"
#include "mainwindow/widgets/CitySurface.h"
#include "mainwindow/widgets/MainWindow.h"
#include "round/widgets/GameSurface.h"
#include "round/widgets/GameWindow.h"
#include "testsupport/FakePlayers.h"
#include "round/widgets/PanelBar.h"
#include "shared/QtItalian.h"
#include "shared/widgets/InfoLineLabel.h"

using namespace zembrolle;

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    main_ = std::make_unique<MainWindow>(levelMenuCaptions());
    flow_ = std::make_unique<GameFlow>(GameFlow::Parts{
        state_, players_, levels_, *main_, [this]() -> GameWindow& { return game(); },
        [this] { return mixerFound_; }, [](std::int16_t) {}});
  }
  ~MainWindowTest() override { QDir::setCurrent(previous_); }

  // The whole start-up: the first screen, then the game window.
  void startUp() {
    flow_->Form_Load();
    flow_->loadGameWindow();
  }
  int musicStarts() const {
    int starts = 0;
    for (const auto& c : players_.commands) starts += c == std::make_pair(Player::Mci33, PlayerCommand::Play);
    return starts;
  }

  GameWindow& game() {
    if (!game_) {
      levels_.load();
      game_ = std::make_unique<GameWindow>(state_, players_);
      game_->loadPass();
    }
    return *game_;
  }
  // Answers the next modal dialog with `answer` once it shows.
  static void whenModal(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      answer(modal);
    });
  }

  QTemporaryDir dir_;
  QString previous_;
  bool mixerFound_ = true;
  GameState state_;
  test::RecordingPlayers players_;
  LevelDialogHost levels_{state_};
  std::unique_ptr<GameWindow> game_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<GameFlow> flow_;
};

}  // namespace

TEST_F(MainWindowTest, StartUpLeavesTheInstructionsShownAndTheMusicLoadedButPaused) {
  startUp();
  ASSERT_FALSE(players_.commands.empty());
  EXPECT_EQ(players_.commands.back(), std::make_pair(Player::Mci33, PlayerCommand::Pause));
  EXPECT_EQ(musicStarts(), 3);  // two calibration passes and the final instructions
  EXPECT_FALSE(state_.MusicaAttiva);
  EXPECT_GE(state_.Velocita, 3.0);
  EXPECT_LE(state_.Velocita, 6.0);
  EXPECT_EQ(main_->windowTitle(), "Zembrolle v.03 settembre 2006");
  EXPECT_EQ(game().windowTitle(), main_->windowTitle());
  EXPECT_TRUE(main_->surface()->labels().label3[0].caption.contains("Istruzioni"));
  EXPECT_TRUE(QFile::exists(dir_.filePath("percorso.txt")));
  // The game window's load-time pass has read the level dialog: level 1 is set.
  EXPECT_EQ(state_.Livello, 1);
  // Both windows open at the design size, the game window at the main
  // window's place, as wide, and shorter by what the bottom panel takes
  // beyond the status bar.
  EXPECT_EQ(main_->pos(), game().pos());
  EXPECT_EQ(game().width(), main_->width());
  EXPECT_EQ(main_->insideSize(), QSize(777, 536));
  EXPECT_EQ(game().height(), main_->height() - (65 - 33));
}

// The first screen is made without the game window, which loads once the
// main window is on the screen, once only, and in any case before a round.
TEST_F(MainWindowTest, TheGameWindowLoadsAfterTheFirstScreenOnceAndBeforeAnyRound) {
  flow_->Form_Load();
  EXPECT_EQ(game_, nullptr);
  EXPECT_TRUE(main_->surface()->labels().label3[0].caption.contains("Istruzioni"));
  EXPECT_EQ(players_.commands.back(), std::make_pair(Player::Mci33, PlayerCommand::Pause));
  EXPECT_GE(state_.Velocita, 3.0);  // a round could not fall at speed 0
  main_->show();
  // A start clicked before the second half ran (refused here) runs it first.
  whenModal([](QWidget* prompt) {
    static_cast<QInputDialog*>(prompt)->reject();
    whenModal([](QWidget* levels) {
      static_cast<QDialog*>(levels)->accept();
      whenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->accept(); });
    });
  });
  flow_->cmdLetItRain_Click();
  ASSERT_NE(game_, nullptr);
  EXPECT_EQ(game_->windowTitle(), main_->windowTitle());
  EXPECT_EQ(game_->pos(), main_->pos());
  flow_->loadGameWindow();
  EXPECT_EQ(musicStarts(), 3);  // the calibration's two passes ran once
  EXPECT_EQ(players_.commands.back(), std::make_pair(Player::Mci33, PlayerCommand::Pause));
}

// Neither window shows an empty band: the bottom panel lies right under the
// city, the status bar right under the game surface, both on the inside's
// lower edge; at every size, the design scaled and centred.
TEST_F(MainWindowTest, BottomPanelAndStatusBarLieRightUnderTheSurfacesAtEverySize) {
  startUp();
  main_->show();
  for (const QSize size : {QSize(777, 555), QSize(1920, 1080), QSize(1024, 600), QSize(640, 480)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    main_->resize(size);
    QApplication::processEvents();
    main_->layout()->activate();
    const QWidget* inside = main_->centralWidget();
    const QWidget* panel = main_->findChild<QWidget*>("Frame1");
    const QRect city = main_->surface()->geometry();
    EXPECT_EQ(panel->y(), city.bottom() + 1);
    const double scale = main_->contentScale();
    EXPECT_NEAR(city.width(), 764 * scale, 1);
    EXPECT_NEAR(city.height(), 464 * scale, 1);
    // The design is centred: the bands on either side are equal.
    const int below = inside->height() - (panel->geometry().bottom() + 1);
    EXPECT_NEAR(below, city.top() - 100 / 15.0 * scale, 1.5);
    // The status panels are fitted to the main window's content, not to its bands.
    EXPECT_NEAR(main_->designOuterWidthTwips() / 15, 777 + (main_->frameGeometry().width() - main_->width()) / scale, 1);

    flow_->followMainWindow();
    game().show();
    QApplication::processEvents();
    game().layout()->activate();
    const QRect surface = game().surface()->geometry();
    const QRect bar = game().statusPanels()->geometry();
    EXPECT_EQ(bar.top(), surface.bottom() + 1);
    EXPECT_NEAR(surface.width(), city.width(), 1);
    EXPECT_NEAR(game().centralWidget()->height() - (bar.bottom() + 1), below, 1);
    game().hide();
  }
}

TEST_F(MainWindowTest, MissingMixerIsSaidOnceAndStartUpGoesOn) {
  mixerFound_ = false;
  QString said;
  whenModal([&said](QWidget* w) {
    said = static_cast<QMessageBox*>(w)->text();
    static_cast<QMessageBox*>(w)->accept();
  });
  startUp();
  EXPECT_EQ(said, "Non trovo il mixer.");
  EXPECT_EQ(players_.commands.back(), std::make_pair(Player::Mci33, PlayerCommand::Pause));
}

TEST_F(MainWindowTest, SoundSwitchTurnsTheMusicOnAndBackOff) {
  startUp();
  auto* sound = main_->findChild<QAction*>("Mnusuono");
  auto* off = main_->findChild<QLabel*>("Suonoimg0");
  auto* on = main_->findChild<QLabel*>("Suonoimg1");
  main_->show();
  sound->trigger();
  EXPECT_TRUE(sound->isChecked());
  EXPECT_TRUE(state_.MusicaAttiva);
  EXPECT_TRUE(on->isVisible());
  EXPECT_FALSE(off->isVisible());
  EXPECT_EQ(players_.commands.back(), std::make_pair(Player::Mci33, PlayerCommand::Play));
  sound->trigger();
  EXPECT_FALSE(sound->isChecked());
  EXPECT_FALSE(state_.MusicaAttiva);
  EXPECT_TRUE(off->isVisible());
  EXPECT_FALSE(on->isVisible());
  EXPECT_EQ(players_.commands.back(), std::make_pair(Player::Mci33, PlayerCommand::Pause));
}

TEST_F(MainWindowTest, EscapeEndsTheProgramOnlyWhenItReachesTheWindowItself) {
  startUp();
  main_->show();
  QSignalSpy quits(main_.get(), &MainWindow::quitRequested);
  auto* start = main_->findChild<QToolButton*>("cmdLetItRain");
  start->setFocus();
  QTest::keyClick(start, Qt::Key_Escape);
  EXPECT_EQ(quits.size(), 0);
  main_->setFocus();
  QTest::keyClick(main_.get(), Qt::Key_Escape);
  EXPECT_EQ(quits.size(), 1);
  main_->findChild<QToolButton*>("Command3")->click();
  main_->close();
  EXPECT_EQ(quits.size(), 3);
}

TEST_F(MainWindowTest, CancelInTheNamePromptRefusesTheStart) {
  startUp();
  main_->show();
  const auto before = players_.commands.size();
  QString refusal;
  whenModal([&refusal](QWidget* prompt) {
    static_cast<QInputDialog*>(prompt)->reject();
    whenModal([&refusal](QWidget* levels) {
      static_cast<QDialog*>(levels)->accept();
      whenModal([&refusal](QWidget* box) {
        refusal = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
      });
    });
  });
  state_.TempoTrascorso = 7;
  flow_->cmdLetItRain_Click();
  EXPECT_EQ(refusal, "Nome o livello non corretto!");
  EXPECT_TRUE(state_.NomeAlunno.isEmpty());
  EXPECT_TRUE(main_->isVisible());
  EXPECT_FALSE(game().isVisible());
  // Not reset by the refused start; the hidden game window's 250 ms tick may
  // have counted on while the dialogs were open.
  EXPECT_GE(state_.TempoTrascorso, 7);
  EXPECT_EQ(players_.commands.size(), before);  // the music was not stopped
}

TEST_F(MainWindowTest, SummaryReplacesTheInstructionsAndInfoRestoresThem) {
  startUp();
  main_->setLabel2("");
  main_->setLabel3(0, "\nAlunno X\n");
  main_->setLabel3(1, "\nAlunno X\n");
  EXPECT_EQ(main_->surface()->labels().label3[1].caption, "\nAlunno X\n");
  EXPECT_TRUE(main_->surface()->labels().label2.caption.isEmpty());
  main_->findChild<QAction*>("mnuInfo")->trigger();
  EXPECT_TRUE(main_->surface()->labels().label2.caption.contains("ZEMBROLLE"));
  EXPECT_EQ(players_.commands.back(), std::make_pair(Player::Mci33, PlayerCommand::Play));
}

TEST_F(MainWindowTest, KnobShowsTheLevelSetAtStartUpWithoutSendingItAgain) {
  // The knob must not misstate the level in force: the first turn up has to
  // make the sound louder. Without a mixer nothing is in force.
  struct Case {
    bool mixer;
    int shown;
  };
  for (const Case c : {Case{true, StartingKnobPosition}, Case{false, 0}}) {
    SCOPED_TRACE(c.mixer);
    mixerFound_ = c.mixer;
    flow_.reset();
    main_ = std::make_unique<MainWindow>(levelMenuCaptions());
    std::vector<std::int16_t> sent;
    flow_ = std::make_unique<GameFlow>(GameFlow::Parts{
        state_, players_, levels_, *main_, [this]() -> GameWindow& { return game(); },
        [this] { return mixerFound_; }, [&sent](std::int16_t p) { sent.push_back(p); }});
    if (!c.mixer) whenModal([](QWidget* w) { static_cast<QMessageBox*>(w)->accept(); });
    flow_->Form_Load();
    EXPECT_EQ(main_->findChild<QDial*>(QStringLiteral("Knob2"))->value(), c.shown);
    EXPECT_TRUE(sent.empty());
  }
}

namespace {
// What a label (and so a tool tip) shows for `text`, as Qt decides it.
QString shownText(const QString& text) {
  QTextDocument doc;
  if (Qt::mightBeRichText(text))
    doc.setHtml(text);
  else
    doc.setPlainText(text);
  return doc.toPlainText();
}
}  // namespace

// The name prompt speaks Italian, with Qt's own texts too, and a name typed
// with markup is kept and shown exactly as typed, on both windows.
TEST_F(MainWindowTest, NamePromptIsItalianAndANameWithMarkupIsShownAsTyped) {
  static const bool italian = installQtItalian(*qApp);
  ASSERT_TRUE(italian) << "install qt6-translations-l10n";
  const QStringList names = {"<b>Rossi</b> Mario", "<img src=\"x.png\">Bianchi Eva",
                             "Verdi & <i>Neri</i>", "Gialli Anna"};
  startUp();
  main_->show();
  for (const QString& typed : names) {
    SCOPED_TRACE(typed.toStdString());
    QString cancel, paste;
    whenModal([&](QWidget* w) {
      auto* prompt = static_cast<QInputDialog*>(w);
      auto* buttons = prompt->findChild<QDialogButtonBox*>();
      cancel = buttons->button(QDialogButtonBox::Cancel)->text();
      auto* edit = prompt->findChild<QLineEdit*>();
      std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
      for (const QAction* a : menu->actions())
        if (a->text().contains("Incolla")) paste = a->text();
      prompt->setTextValue(typed);
      prompt->accept();
    });
    main_->findChild<QAction*>("mnuAlunno")->trigger();
    EXPECT_EQ(cancel, "Annulla");
    EXPECT_FALSE(paste.isEmpty()) << "the text field's menu is not in Italian";
    EXPECT_EQ(state_.NomeAlunno, typed);
    EXPECT_EQ(main_->pupilBox().text(), typed);
    // The game window's header line carries the name; its tool tip shows it as typed.
    game().loadPass();
    const InfoLineLabel* header = game().findChild<InfoLineLabel*>("vuota");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->line().contains(typed));
    EXPECT_EQ(shownText(header->toolTip()), header->line().simplified());
    main_->setInfoLine(header->line());
    EXPECT_EQ(shownText(main_->findChild<InfoLineLabel*>("vuota")->toolTip()), header->line().simplified());
  }
}

TEST_F(MainWindowTest, TheFirstScreenAtItsDesignSizeDrawsNothingFromSvg) {
  // The build draws the first screen's pictures for this size (and twice
  // it); a change of the layout that asks for other sizes shows here.
  const int drawn = art::svgPicturesDrawn();
  MainWindow main(levelMenuCaptions());
  GameFlow flow(GameFlow::Parts{state_, players_, levels_, main, [this]() -> GameWindow& { return game(); },
                                [] { return true; }, [](std::int16_t) {}});
  flow.Form_Load();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ASSERT_EQ(main.devicePixelRatio(), 1.0);
  ASSERT_EQ(main.surface()->size(), QSize(764, 464));
  QApplication::processEvents();
  EXPECT_EQ(art::svgPicturesDrawn(), drawn);
}
