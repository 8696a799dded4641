#pragma once
// The main window: the city surface with the instructions or the last
// round's summary, the start and quit buttons, the volume knob and the sound
// switch. Loading it performs the program's start-up.

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>

#include "results/SummaryScreen.h"
#include "state/GameState.h"
#include "state/Players.h"

class QAction;
class QComboBox;
class QDial;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zembrolle {

class CitySurface;
class GameWindow;
class InfoLineLabel;
class LevelDialogHost;

class MainWindow : public QMainWindow, public SummaryScreen {
  Q_OBJECT
 public:
  struct Parts {
    GameState& state;
    PlayerCommands& players;
    LevelDialogHost& levels;
    // The game window, loaded (with its load-time pass) on first use.
    std::function<GameWindow&()> gameWindow;
    // Master volume: set-up (false when there is no mixer) and knob movements.
    std::function<bool()> initVolume;
    std::function<void(std::int16_t)> knobMoved;
  };
  explicit MainWindow(Parts parts, QWidget* parent = nullptr);

  // The start-up sequence, run once before the window is first shown.
  void Form_Load();
  void mnuInfo_Click();
  void cmdLetItRain_Click();
  void setInfoLine(const QString& line);
  // The game window has hidden itself at the end of a round.
  void roundOver();

  // SummaryScreen
  void setLabel1(const QString& text) override;
  void setLabel2(const QString& text) override;
  void setLabel3(int index, const QString& text) override;
  QString label3(int index) const override;

  CitySurface* surface() const { return OUT_; }

 signals:
  // Any of the ways to end the program was taken; nothing is saved.
  void quitRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenus();
  void buildBottomPanel();
  void ProvaVelocita();
  void CaricaNote();
  void CaricaMenu();
  void placeWindows();
  void soundSwitchClicked();
  void endProgram();

  Parts parts_;
  InfoLineLabel* vuota_ = nullptr;
  CitySurface* OUT_ = nullptr;
  QWidget* Frame1_ = nullptr;
  QToolButton* cmdLetItRain_ = nullptr;
  QToolButton* Command3_ = nullptr;
  QLabel* Label1_ = nullptr;
  QDial* Knob2_ = nullptr;
  std::array<QLabel*, 2> Suonoimg_{};
  QLineEdit* AlunnoTxt_ = nullptr;
  QComboBox* LivelliCmb_ = nullptr;
  QAction* Mnusuono_ = nullptr;
};

}  // namespace zembrolle
