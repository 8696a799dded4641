// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's drawing surface `OUT`: the city, the emblem, and the
// labels over them. It takes no focus and no keys.

#include <QImage>
#include <QWidget>

#include "mainwindow/SurfaceLabels.h"

namespace zembrolle {

class CitySurface : public QWidget {
  Q_OBJECT
 public:
  explicit CitySurface(QWidget* parent = nullptr);
  SurfaceLabels& labels() { return labels_; }
  const SurfaceLabels& labels() const { return labels_; }
  // Call after changing the labels.
  void labelsChanged() { update(); }
  // How much the surface is scaled from its design size.
  double scale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void paintLabel(QPainter& p, const SurfaceLabel& label) const;
  SurfaceLabels labels_;
  QImage city_;
  QImage emblem_;
};

}  // namespace zembrolle
