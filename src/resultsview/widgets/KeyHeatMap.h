// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's keyboard on screen (drawn by HeatKeyboard): pointing at a
// key tells its figures; a click keeps them shown.

#include <QWidget>

#include "resultsview/KeyboardFigures.h"
#include "resultsview/drawing/HeatKeyboard.h"

namespace zembrolle {

class KeyHeatMap : public QWidget {
  Q_OBJECT

 public:
  explicit KeyHeatMap(QWidget* parent = nullptr);

  void setFigures(KeyboardFigures figures);
  const KeyboardFigures& figures() const { return figures_; }
  void setView(HeatView view);
  HeatView view() const { return view_; }

  QRectF keyRect(int index) const;
  int keyAt(const QPointF& point) const;
  // The key whose figures are shown: the one pointed at, else the one
  // clicked; -1 for none.
  int shownKey() const { return hovered_ >= 0 ? hovered_ : selected_; }
  // Its figures in words, one per line; empty for none.
  QStringList shownDetails() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void shownKeyChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void setHovered(int index);

  KeyboardFigures figures_;
  HeatView view_ = HeatView::Errors;
  int hovered_ = -1;
  int selected_ = -1;
};

}  // namespace zembrolle
