// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing surface of the game window: the city, and over it what the
// round has drawn. It forwards the pupil's characters to the round.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "round/Round.h"
#include "round/widgets/HitEffects.h"

namespace zembrolle {

class GameSurface : public QWidget {
  Q_OBJECT
 public:
  GameSurface(Round& round, QWidget* parent = nullptr);
  // Repaints only where the drawing changed since the last call.
  void drawingChanged();
  // Where a text drawn at a position in character units lies, in pixels.
  QRectF pixelRect(const TextDraw& draw) const;
  // The device-pixel row a text drawn at `y` (character units) lies on.
  long pixelRow(double y) const;
  // A wrong key: the falling item shakes red for a moment.
  void wrongKey();
  // The falling item was just completed: it bursts where it is.
  void itemCompleted(QRgb colour);

 signals:
  void characterTyped(QChar c);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What a frame puts where, in pixels.
  struct PlacedText {
    QString text;
    QRgb colour;
    QPointF place;
    bool operator==(const PlacedText&) const = default;
  };
  const QFont& itemFont() const;
  qreal textWidth(const QString& text) const;
  const QImage& sprite(const QString& text, QRgb colour) const;
  QPointF pixelPlace(const TextDraw& draw) const;
  // The round's drawing and the effects over it.
  std::vector<TextDraw> shownDraws() const;
  void effectFrame();

  Round& round_;
  HitEffects effects_;
  QElapsedTimer effectClock_;
  QTimer effectTimer_;  // repaints the effects while they run
  QRectF lastBurst_;
  QImage city_;
  QRegion lastDrawn_;
  std::vector<PlacedText> lastPlaced_;  // the frame last painted
  // The item font for the surface's width and the round's font size, and
  // the texts measured and drawn in it; all are remade when either changes.
  mutable QFont font_;
  mutable qreal lineHeight_ = 0;
  mutable int fontForWidth_ = -1;
  mutable double fontForPoints_ = -1;
  mutable QHash<QString, qreal> widths_;
  // Each text in each colour drawn once with its outline, then copied.
  mutable QHash<QPair<QString, QRgb>, QImage> sprites_;
};

}  // namespace zembrolle
