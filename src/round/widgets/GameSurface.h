#pragma once
// The drawing surface of the game window: the city, and over it what the
// round has drawn. It forwards the pupil's characters to the round.

#include <QImage>
#include <QWidget>

#include "round/Round.h"

namespace zembrolle {

class GameSurface : public QWidget {
  Q_OBJECT
 public:
  GameSurface(Round& round, QWidget* parent = nullptr);
  // Repaints only where the drawing changed since the last call.
  void drawingChanged();
  // Where a text drawn at a position in character units lies, in pixels.
  QRectF pixelRect(const TextDraw& draw) const;

 signals:
  void characterTyped(QChar c);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QFont itemFont() const;
  QRegion drawnRegion() const;
  Round& round_;
  QImage city_;
  QRegion lastDrawn_;
};

}  // namespace zembrolle
