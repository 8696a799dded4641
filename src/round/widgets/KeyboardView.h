// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The on-screen Italian keyboard under the falling area: every key tinted
// with the colour of the finger that types it, the next key lit (with its
// Shift when it needs one), the bumps on F and J. Drawn from paths and the
// system's vector fonts, so it is sharp at any size.

#include <QChar>
#include <QColor>
#include <QWidget>

#include <optional>

#include "typing/ItalianKeyboard.h"

namespace zembrolle {

class KeyboardView : public QWidget {
  Q_OBJECT
 public:
  explicit KeyboardView(QWidget* parent = nullptr);
  // Lights the keys that type `c`; nothing lit for none.
  void setLit(std::optional<QChar> c);
  std::optional<QChar> lit() const { return lit_; }
  // Where key `index` of the layout is drawn, in the widget's pixels.
  QRectF keyRect(int index) const;

  static QColor fingerColour(keyboard::Finger finger);
  // One key cap in `rect` (one key unit `unit` pixels wide), lit or not.
  static void paintKey(QPainter& p, const keyboard::Key& key, const QRectF& rect, double unit, bool lit);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QChar> lit_;
  std::optional<keyboard::Chord> chord_;
};

}  // namespace zembrolle
