// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The information line a window shows at the left of its menu bar. The line
// is long; it takes the room the real menus leave and is elided there, so it
// never pushes them off the window.

#include <QLabel>

class QMenuBar;

namespace zembrolle {

class InfoLineLabel : public QLabel {
  Q_OBJECT
 public:
  explicit InfoLineLabel(QWidget* parent = nullptr);
  void setLine(const QString& line);
  QString line() const { return line_; }

  // The row a window uses as its menu bar: this line, then `menus` at their
  // natural width (null for a window without menus).
  QWidget* makeMenuRow(QMenuBar* menus);

 protected:
  void paintEvent(QPaintEvent* event) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  QString line_;
};

}  // namespace zembrolle
