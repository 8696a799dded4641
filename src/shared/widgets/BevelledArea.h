// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window's inside: its children laid out as designed, scaled with the
// window so the design keeps its proportions (the bands left over on one
// side are filled with one colour), and the raised bevel frame round one
// of them (the drawing surface).

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

#include "shared/Letterbox.h"

namespace zembrolle {

class BevelledArea : public QWidget {
 public:
  using QWidget::QWidget;
  void setFramed(QWidget* child) { framed_ = child; update(); }
  // The size the layout is drawn for, in pixels; children placed in it.
  void setDesignSize(QSize design);
  QSize designSize() const { return design_; }
  void place(QWidget* child, const QRectF& designRect);
  void setBandColour(QColor colour) { band_ = colour; update(); }
  // Called with the new scale each time the children have been placed anew.
  void setScaleHook(std::function<void(double)> hook) { scaleHook_ = std::move(hook); }
  const Letterbox& letterbox() const { return box_; }
  // The part of the area the design covers; the rest is the bands.
  QRect content() const { return box_.content(design_); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placed {
    QPointer<QWidget> child;
    QRectF design;
  };
  void layOut();
  QPointer<QWidget> framed_;
  QSize design_;
  std::vector<Placed> placed_;
  Letterbox box_;
  QColor band_ = Qt::black;
  std::function<void(double)> scaleHook_;
};

}  // namespace zembrolle
