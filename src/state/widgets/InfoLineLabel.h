#pragma once
// The information line a window shows at the left of its menu bar. The line
// is long; it is elided to the room the real menus leave, never the reverse.

#include <QLabel>
#include <QMenuBar>

namespace zembrolle {

class InfoLineLabel : public QLabel {
  Q_OBJECT
 public:
  explicit InfoLineLabel(QMenuBar* bar);
  void setLine(const QString& line);
  QString line() const { return line_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  void fitToBar();
  QMenuBar* bar_;
  QString line_;
  int fittedWidth_ = 0;
};

}  // namespace zembrolle
