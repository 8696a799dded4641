// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/widgets/DialogLiv.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "content/LevelChoice.h"
#include "shared/Text.h"
#include "shared/widgets/Twips.h"

namespace zembrolle {

namespace {

// A caption next to a radio button that wraps over several lines, as the
// longest option needs, and selects its button when clicked.
class OptionCaption : public QLabel {
 public:
  // Word wrap lets the longest caption, "Lettere, numeri e caratteri speciali", take two lines
  // within its taller place.
  OptionCaption(const QString& text, QRadioButton* button, QWidget* parent)
      : QLabel(text, parent), button_(button) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

 protected:
  // Calls click(), not setChecked(), so the button emits clicked and runs AggiornaLiv through the
  // connection made in option().
  void mousePressEvent(QMouseEvent*) override { button_->click(); }

 private:
  // Not owned here: the button and the caption are both children of the same frame.
  QRadioButton* button_;
};

// The SansSerif style hint lets Qt pick another sans-serif face where Liberation Sans is not
// installed.
QFont dialogFont(double pointSize, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QFrame* optionFrame(QWidget* parent, const QString& name, QRect place) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setFrameShadow(QFrame::Sunken);
  frame->setGeometry(place);
  return frame;
}

}  // namespace

// Sizes and places are given in twips, and twips::px turns them into pixels.
DialogLiv::DialogLiv(GameState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("DialogLiv"));
  setWindowTitle(QStringLiteral("Scelta Livello"));
  setFixedSize(twips::px(5985), twips::px(3105));

  text1_ = new QTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(twips::rect(120, 60, 3975, 915));
  text1_->setFont(dialogFont(9.75, true));
  // Rewritten from the options before anyone reads it, so an edit could never count.
  text1_->setReadOnly(true);

  auto* frame3 = optionFrame(this, QStringLiteral("Frame3"), twips::rect(120, 1080, 1815, 1935));
  auto* frame1 = optionFrame(this, QStringLiteral("Frame1"), twips::rect(2100, 1080, 1875, 1935));
  auto* frame2 = optionFrame(this, QStringLiteral("Frame2"), twips::rect(4080, 1080, 1815, 1935));
  // The character options keep the dialog's own font size; the case and count options use the
  // fixed sizes 9.75 and 12.
  const double normal = font().pointSizeF();
  optLE_ = option(frame3, "OptLE", "Lettere", twips::rect(180, 300, 1215, 435), normal);
  optLN_ = option(frame3, "OptLN", "Lettere e numeri", twips::rect(180, 780, 1455, 435), normal);
  optLS_ = option(frame3, "OptLS", "Lettere, numeri e caratteri speciali",
                  twips::rect(180, 1260, 1515, 615), normal);
  optMaius_ = option(frame1, "Opt_Maius", "MAIUSCOLE", twips::rect(180, 420, 1575, 435), 9.75);
  optMinus_ = option(frame1, "Opt_minus", "minuscole", twips::rect(180, 1140, 1575, 435), 9.75);
  opt1_ = option(frame2, "Opt_1", "1 ", twips::rect(180, 300, 1215, 435), 12);
  opt2_ = option(frame2, "Opt_2", "2", twips::rect(180, 780, 915, 435), 12);
  opt3_ = option(frame2, "Opt_3", "3", twips::rect(180, 1260, 915, 435), 12);
  // Radio buttons are exclusive within their parent, so each frame is one group. These checks
  // match the LevelOptions defaults, level 1.
  optLE_->setChecked(true);
  optMaius_->setChecked(true);
  opt1_->setChecked(true);

  auto* okButton = new QPushButton(QStringLiteral("OK"), this);
  okButton->setObjectName(QStringLiteral("OKButton"));
  okButton->setGeometry(twips::rect(4680, 120, 1215, 375));
  // Enter in the dialog presses OK.
  okButton->setDefault(true);
  auto* cancelButton = new QPushButton(QStringLiteral("Annulla"), this);
  cancelButton->setObjectName(QStringLiteral("CancelButton"));
  cancelButton->setGeometry(twips::rect(4680, 600, 1215, 375));
  connect(okButton, &QPushButton::clicked, this, &DialogLiv::ok);
  connect(cancelButton, &QPushButton::clicked, this, &DialogLiv::cancel);

  // Tab order: OK, Annulla, the characters, the count (3 first), the case, the text.
  QWidget* order[] = {okButton, cancelButton, optLE_, optLN_, optLS_, opt3_, opt2_,
                      opt1_,    optMinus_,    optMaius_, text1_};
  // Each call links one widget to the next in the list, which sets the whole chain in the listed
  // order.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  okButton->setFocus();

  // Sets state_.Livello and DescrLivello at construction, before the dialog is shown.
  AggiornaLiv();
}

// The button itself has no text. Its width is its sizeHint width and its height is that of the
// place. The caption takes the rest of the frame's width, less 4 pixels, and its accessible name
// stands in for the missing text.
QRadioButton* DialogLiv::option(QWidget* frame, const QString& name, const QString& caption,
                                QRect place, double pointSize) {
  auto* button = new QRadioButton(frame);
  button->setObjectName(name);
  button->setAccessibleName(caption);
  const int box = button->sizeHint().width();
  button->setGeometry(place.left(), place.top(), box, place.height());
  auto* label = new OptionCaption(caption, button, frame);
  label->setObjectName(name + QStringLiteral("Caption"));
  label->setFont(dialogFont(pointSize));
  label->setGeometry(place.left() + box, place.top(), frame->width() - place.left() - box - 4,
                     place.height());
  // clicked fires only on a click, not on setChecked, so the starting checks in the constructor do
  // not call AggiornaLiv.
  connect(button, &QRadioButton::clicked, this, &DialogLiv::AggiornaLiv);
  return button;
}

// Within each group the larger choice is tested first; when no button in a group is checked, it
// falls back to Letters and 1. For example, "Lettere e numeri", "2" and "minuscole" give
// LettersDigits, 2 and false, which is level 10.
void DialogLiv::AggiornaLiv() {
  LevelOptions options;
  options.kind = optLS_->isChecked()   ? CharacterKind::LettersDigitsSpecials
                 : optLN_->isChecked() ? CharacterKind::LettersDigits
                                       : CharacterKind::Letters;
  options.count = opt3_->isChecked() ? 3 : opt2_->isChecked() ? 2 : 1;
  options.capitals = optMaius_->isChecked();
  // Writes Livello and DescrLivello into the shared state as well as the shown text.
  text1_->setPlainText(zembrolle::AggiornaLiv(options, state_));
}

QString DialogLiv::text1() const { return text1_->toPlainText(); }

void DialogLiv::ok() {
  // Rebuilds the level from the options first, so the emitted line and the state both name what is
  // checked now.
  AggiornaLiv();
  emit infoLineChanged(infoLine(state_.NomeAlunno, text1()));
  accept();
}

// Only Livello is cleared; DescrLivello keeps the last text. The host keeps the dialog, so the
// same options show next time.
void DialogLiv::cancel() {
  state_.Livello = 0;
  reject();
}

// The flag tells LevelDialogHost to delete the dialog after exec returns.
void DialogLiv::closeEvent(QCloseEvent* event) {
  state_.Livello = 0;
  closedByWindow_ = true;
  QDialog::closeEvent(event);
}

// QDialog on its own would answer Escape with reject(). Routing it through cancel also zeroes
// Livello and leaves closedByWindow_ false, so the options are kept.
void DialogLiv::keyPressEvent(QKeyEvent* event) {
  // Escape means "Annulla" here, not the window button.
  if (event->key() == Qt::Key_Escape) {
    cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zembrolle
