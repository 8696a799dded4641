// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/widgets/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDial>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTimer>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "art/ReadyPictures.h"
#include "art/CityPicture.h"
#include "mainwindow/widgets/CitySurface.h"
#include "shared/Trace.h"
#include "shared/widgets/BevelledArea.h"
#include "shared/widgets/InfoLineLabel.h"
#include "shared/Letterbox.h"
#include "shared/SurfaceLayout.h"
#include "shared/widgets/Twips.h"

namespace zembrolle {

namespace {

using namespace layout;
constexpr double PanelHeight = MainWindow::PanelHeightTwips;
// The bottom panel lies right under the surface (where the panel's own
// numbers would lay it over the city).
const QSize insideDesign(twips::px(InsideWidth), twips::px(insideHeight(PanelHeight)));

QPixmap picture(art::Piece piece, QSize size, qreal dpr) {
  QPixmap pixmap = QPixmap::fromImage(art::picture(piece, size * dpr));
  pixmap.setDevicePixelRatio(dpr);
  return pixmap;
}

QToolButton* pictureButton(QWidget* parent, const char* name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  // Both buttons say "Avvia il gioco", the quit button too: the pupils know it so.
  button->setToolTip(QStringLiteral("Avvia il gioco"));
  return button;
}

// The picture on a button, as large as the button leaves room for.
void showFace(QToolButton* button, art::Piece face) {
  const QSize room = button->size() - QSize(4, 4);
  const QSize size = art::designSize(face).scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
  button->setIcon(QIcon(picture(face, size, button->devicePixelRatioF())));
  button->setIconSize(size);
}

}  // namespace

MainWindow::MainWindow(const QStringList& levelCaptions, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  // The emblem at the sizes window managers show in title bars, task bars
  // and switchers. Adding 128 and 256 pixels would make the start-up draw
  // six times as much, for pictures desktops take from the installed icon.
  setWindowIcon(art::appIcon({16, 24, 32, 48, 64}));
  auto* inside = new BevelledArea(this);
  inside->setObjectName(QStringLiteral("inside"));
  setCentralWidget(inside);
  inside->setDesignSize(insideDesign);
  inside->setBandColour(cityBackground());
  OUT_ = new CitySurface(inside);
  inside->place(OUT_, twips::place(SurfacePlace));
  inside->setFramed(OUT_);
  buildMenus(levelCaptions);
  buildBottomPanel();
  inside->setScaleHook([this](double scale) { scaleBottomPanel(scale); });
  menuRow_ = MenuRowScaling(menuWidget(), insideDesign);
  addFullScreenKey(this);
  setMinimumSize(menuRow_.designWindowSize() / 4);
  resize(menuRow_.designWindowSize());
}

QSizeF MainWindow::surfaceTwips() { return {SurfaceWidth, SurfaceHeight}; }

void MainWindow::buildMenus(const QStringList& captions) {
  auto* bar = new QMenuBar;
  vuota_ = new InfoLineLabel;
  setMenuWidget(vuota_->makeMenuRow(bar));
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  QAction* esci = file->addAction(QStringLiteral("Esci"));
  esci->setObjectName(QStringLiteral("mnuEsci"));
  connect(esci, &QAction::triggered, this, &MainWindow::quitRequested);

  // The level entries are there to look at: the level is chosen in the dialog.
  QMenu* levels = bar->addMenu(QStringLiteral("Seleziona"));
  levels->setObjectName(QStringLiteral("mnuLivello"));
  for (int i = 0; i < captions.size(); ++i)
    levels->addAction(captions[i])->setObjectName(QStringLiteral("smnuLiv%1").arg(i + 1, 2, 10, QChar(u'0')));

  QMenu* edit = bar->addMenu(QStringLiteral("Modifica"));
  edit->setObjectName(QStringLiteral("MnuModifuca"));
  QAction* alunno = edit->addAction(QStringLiteral("Alunno"));
  alunno->setObjectName(QStringLiteral("mnuAlunno"));
  connect(alunno, &QAction::triggered, this, &MainWindow::pupilClicked);
  Mnusuono_ = edit->addAction(QStringLiteral("Suono"));
  Mnusuono_->setObjectName(QStringLiteral("Mnusuono"));
  Mnusuono_->setCheckable(true);
  connect(Mnusuono_, &QAction::triggered, this, &MainWindow::soundSwitchClicked);

  QAction* info = bar->addAction(QStringLiteral("?"));
  info->setObjectName(QStringLiteral("mnuInfo"));
  connect(info, &QAction::triggered, this, &MainWindow::infoClicked);
}

void MainWindow::buildBottomPanel() {
  Frame1_ = new QWidget(centralWidget());
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  // Designed wider than the window; only what lies inside it counts.
  static_cast<BevelledArea*>(centralWidget())
      ->place(Frame1_, twips::place(60, SurfaceMargin + SurfaceHeight, InsideWidth - 60, PanelHeight));

  cmdLetItRain_ = pictureButton(Frame1_, "cmdLetItRain");
  panelPlaces_.emplace_back(cmdLetItRain_, twips::place(60, 60, 1155, 375));
  connect(cmdLetItRain_, &QToolButton::clicked, this, &MainWindow::startClicked);
  Command3_ = pictureButton(Frame1_, "Command3");
  panelPlaces_.emplace_back(Command3_, twips::place(5400, 0, 1035, PanelHeight));
  connect(Command3_, &QToolButton::clicked, this, &MainWindow::quitRequested);

  Label1_ = new QLabel(Frame1_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setTextFormat(Qt::PlainText);
  panelPlaces_.emplace_back(Label1_, twips::place(6840, 0, 975, 375));

  Knob2_ = new QDial(Frame1_);
  Knob2_->setObjectName(QStringLiteral("Knob2"));
  panelPlaces_.emplace_back(Knob2_, twips::place(9720, -60, 795, 555));
  Knob2_->setRange(0, 100);
  Knob2_->setSingleStep(5);
  Knob2_->setPageStep(5);
  Knob2_->setValue(0);
  Knob2_->setNotchesVisible(true);
  Knob2_->setToolTip(QStringLiteral("Volume"));
  connect(Knob2_, &QDial::valueChanged, this, [this](int position) {
    ZB_TRACE("knob" << position);
    emit knobMoved(static_cast<std::int16_t>(position));
  });

  for (int i = 0; i < 2; ++i) {
    auto* image = new QLabel(Frame1_);
    image->setObjectName(QStringLiteral("Suonoimg%1").arg(i));
    panelPlaces_.emplace_back(image, twips::place(10600, 30, 500, 500));
    image->setVisible(i == 0);
    Suonoimg_[static_cast<std::size_t>(i)] = image;
  }
  Suonoimg_[1]->setToolTip(QStringLiteral("Suono"));

  AlunnoTxt_ = new QLineEdit(Frame1_);
  AlunnoTxt_->setObjectName(QStringLiteral("AlunnoTxt"));
  panelPlaces_.emplace_back(AlunnoTxt_, twips::place(6240, 60, 3195, 345));
  AlunnoTxt_->setToolTip(QStringLiteral("Inserire il nome dell'alunno"));
  AlunnoTxt_->hide();
  LivelliCmb_ = new QComboBox(Frame1_);
  LivelliCmb_->setObjectName(QStringLiteral("LivelliCmb"));
  panelPlaces_.emplace_back(LivelliCmb_, twips::place(1560, 60, 3015, 360));
  LivelliCmb_->setToolTip(QStringLiteral("Seleziona il gioco"));
  LivelliCmb_->hide();
}

void MainWindow::fillLevelList(const QStringList& captions) {
  LivelliCmb_->clear();
  LivelliCmb_->addItems(captions);
  LivelliCmb_->setCurrentIndex(0);
}

void MainWindow::scaleBottomPanel(double scale) {
  if (scale == panelScale_) return;
  panelScale_ = scale;
  const Letterbox panel{scale, {}};
  for (const auto& [widget, place] : panelPlaces_) widget->setGeometry(panel.map(place));
  // Pictures drawn anew at the size they are shown at, never stretched.
  showFace(cmdLetItRain_, art::Piece::StartButton);
  showFace(Command3_, art::Piece::QuitButton);
  const art::Piece speakers[] = {art::Piece::SpeakerOff, art::Piece::SpeakerOn};
  for (std::size_t i = 0; i < 2; ++i)
    Suonoimg_[i]->setPixmap(picture(speakers[i], Suonoimg_[i]->size(), devicePixelRatioF()));
  QFont font = Label1_->font();
  font.setPixelSize(std::max(6, static_cast<int>(std::lround(twips::pointsToPixels(8.25) * scale))));
  Label1_->setFont(font);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  menuRow_.windowResized(size());
  QMainWindow::resizeEvent(event);
  if (isVisible() && zbTrace().isDebugEnabled()) QTimer::singleShot(0, this, &MainWindow::traceControls);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // A window manager moves the window once it has framed it.
  if (isVisible() && zbTrace().isDebugEnabled()) QTimer::singleShot(0, this, &MainWindow::traceControls);
}

void MainWindow::placeAt(QPoint topLeft) {
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  // A window manager adds a title bar and borders; until the window has
  // been shown once, allow for a common one.
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(10, 40);
  const QSize design = menuRow_.designWindowSize();
  const double scale = scaleToFitScreen(this, design, topLeft, frame);
  resize((QSizeF(design) * scale).toSize());
  move(topLeft);
}

QSize MainWindow::insideSize() const {
  // Worked out from the window's size: the inside is laid out only once shown.
  return size() - QSize(0, menuWidget()->sizeHint().height());
}

double MainWindow::contentScale() const {
  return fitLetterbox(QSizeF(insideDesign), QSizeF(insideSize())).scale;
}

double MainWindow::designOuterWidthTwips() const {
  const Letterbox box = fitLetterbox(QSizeF(insideDesign), QSizeF(insideSize()));
  const int bands = insideSize().width() - box.content(QSizeF(insideDesign)).width();
  return (frameGeometry().width() - bands) / box.scale * twips::PerPixel;
}

void MainWindow::soundSwitchClicked() {
  const bool on = Mnusuono_->isChecked();
  Suonoimg_[0]->setVisible(!on);
  Suonoimg_[1]->setVisible(on);
  emit soundSwitched(on);
}

void MainWindow::setInfoLine(const QString& line) { vuota_->setLine(line); }

void MainWindow::setLabel1(const QString& text) { Label1_->setText(text); }

void MainWindow::setLabel2(const QString& text) {
  OUT_->labels().label2.caption = text;
  OUT_->labelsChanged();
}

void MainWindow::setLabel3(int index, const QString& text) {
  OUT_->labels().label3[static_cast<std::size_t>(index == 0 ? 0 : 1)].caption = text;
  OUT_->labelsChanged();
  if (index == 0) ZB_TRACE("screen summary" << QString(text).replace(u'\n', u'|'));
}

void MainWindow::showKnobPosition(std::int16_t position) {
  const QSignalBlocker quiet(Knob2_);
  Knob2_->setValue(position);
}

QString MainWindow::label3(int index) const {
  return OUT_->labels().label3[static_cast<std::size_t>(index == 0 ? 0 : 1)].caption;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  traceControls();
}

void MainWindow::traceControls() const {
  // Where a pupil would click, for the scripts that play the game as one.
  const auto centre = [](const QWidget* w) { return w->mapToGlobal(w->rect().center()); };
  const QPoint start = centre(cmdLetItRain_), quit = centre(Command3_), knob = centre(Knob2_);
  ZB_TRACE("ui start" << start.x() << start.y() << "quit" << quit.x() << quit.y() << "knob"
                      << knob.x() << knob.y());
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Escape ends the program only when it reaches the window itself, not
  // when one of its buttons has the focus.
  const QWidget* focus = focusWidget();
  if (event->key() == Qt::Key_Escape && (focus == nullptr || focus == this)) {
    emit quitRequested();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit quitRequested();
}

}  // namespace zembrolle
