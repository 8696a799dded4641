// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the city surface with the instructions or the last
// round's summary, the start and quit buttons, the volume knob and the sound
// switch. It builds its widgets and says what the pupil did with them; the
// program (app/GameFlow.h) decides what follows.

#include <QMainWindow>
#include <QSizeF>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "results/SummaryScreen.h"
#include "shared/widgets/WindowScaling.h"

class QAction;
class QComboBox;
class QDial;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zembrolle {

class CitySurface;
class InfoLineLabel;

class MainWindow : public QMainWindow, public SummaryScreen {
  Q_OBJECT
 public:
  // `levelCaptions` are the entries of the "Seleziona" menu.
  explicit MainWindow(const QStringList& levelCaptions, QWidget* parent = nullptr);

  // The size of the surface, in twips, as designed.
  static QSizeF surfaceTwips();

  void setInfoLine(const QString& line);
  // Fills the hidden game-type list and selects its first entry.
  void fillLevelList(const QStringList& captions);
  // Gives the window its design size (scaled down when the screen is
  // smaller) and puts it at `topLeft`.
  void placeAt(QPoint topLeft);
  // The inside (all but the menu row) and how much it is scaled from its
  // design size.
  QSize insideSize() const;
  double contentScale() const;
  // The window's outer width, less the bands beside its scaled inside, in
  // twips at the design size: what the status bar's panels are fitted to.
  double designOuterWidthTwips() const;
  // The bottom panel's height, at the design size, in twips.
  static constexpr double PanelHeightTwips = 975;

  // Turns the knob to `position` without reporting it as a pupil's turn: the
  // level it stands for is already in force.
  void showKnobPosition(std::int16_t position);

  // The hidden box that keeps the pupil's name between prompts.
  QLineEdit& pupilBox() const { return *AlunnoTxt_; }
  CitySurface* surface() const { return OUT_; }

  // SummaryScreen
  void setLabel1(const QString& text) override;
  void setLabel2(const QString& text) override;
  void setLabel3(int index, const QString& text) override;
  QString label3(int index) const override;

 signals:
  void startClicked();
  void infoClicked();
  void pupilClicked();
  void soundSwitched(bool on);
  void knobMoved(std::int16_t position);
  // Any of the ways to end the program was taken; nothing is saved.
  void quitRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void buildMenus(const QStringList& levelCaptions);
  void buildBottomPanel();
  void soundSwitchClicked();
  void traceControls() const;
  // Places and draws the bottom panel's contents at the inside's scale.
  void scaleBottomPanel(double scale);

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
  MenuRowScaling menuRow_;
  std::vector<std::pair<QWidget*, QRectF>> panelPlaces_;  // design places inside Frame1
  double panelScale_ = 0;
};

}  // namespace zembrolle
