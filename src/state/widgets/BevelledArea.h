#pragma once
// A window's background that draws the raised bevel frame round one of its
// children (the drawing surface).

#include <QPointer>
#include <QWidget>

namespace zembrolle {

class BevelledArea : public QWidget {
 public:
  using QWidget::QWidget;
  void setFramed(QWidget* child) { framed_ = child; update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QWidget> framed_;
};

}  // namespace zembrolle
