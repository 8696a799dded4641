// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/drawing/HeatKeyboard.h"

#include <QPainter>

#include <algorithm>

#include "resultsview/HeatScale.h"
#include "resultsview/KeyDetailsText.h"
#include "typing/ItalianKeyboard.h"
#include "typing/KeyShape.h"

namespace zembrolle {

using keyboard::Key;

namespace {

// Sizes in key units, later multiplied by the layout's unit: the whole drawing is keyboard::Width
// + 2·Border units across and keyboard::Rows + LegendHeight + 2·Border down.
constexpr double Border = 0.1;         // round the keyboard, in key units
constexpr double LegendHeight = 1.15;  // two rows of the legend, in key units
constexpr double LegendRow = 0.5;
const QColor Ink(20, 20, 30);
const QColor QuietInk(120, 120, 130);
const QColor Edge(70, 70, 80);

struct Layout {
  double unit;
  QPointF origin;  // of the keys' top left corner
};

// The unit is the largest key size fitting both width and height, never below 1 pixel. The origin
// centres the keys across and the keys plus legend down. Border enters only the unit, leaving its
// margin on the side that limits the size.
Layout layoutIn(const QRectF& area) {
  const double unit = std::max(1.0, std::min(area.width() / (keyboard::Width + 2 * Border),
                                             area.height() / (keyboard::Rows + LegendHeight + 2 * Border)));
  const double height = (keyboard::Rows + LegendHeight) * unit;
  return {unit, QPointF(area.left() + (area.width() - keyboard::Width * unit) / 2,
                        area.top() + (area.height() - height) / 2)};
}

// The pixel size is floored at 1, so very small units still give a usable font.
QFont fontOf(double pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(bold);
  font.setPixelSize(std::max(1, int(pixels)));
  return font;
}

// What the key shows of its own: the capital of a letter, else its Shift
// and plain characters.

// The band a key falls in for the view; -1 when it has nothing to show.
int bandOf(const KeyFigures& figures, HeatView view) {
  // -1 for a key never expected. In the times view, -1 also when the key has no mean time, leaving
  // it in the neutral colour.
  if (figures.expected == 0) return -1;
  if (view == HeatView::Errors) return rateBand(figures.errorRate());
  const std::optional<int> mean = figures.meanMillis();
  return mean ? timeBand(*mean) : -1;
}

// Empty text for a key never expected. In the times view, a missing mean is handed to secondsText
// as nullopt.
QString figureOf(const KeyFigures& figures, HeatView view) {
  if (figures.expected == 0) return {};
  if (view == HeatView::Errors) return percentText(figures.errorRate());
  const std::optional<int> mean = figures.meanMillis();
  return secondsText(mean ? std::optional<double>(*mean) : std::nullopt);
}

// Text in `box`, made smaller until it fits across.
void fitText(QPainter& p, const QRectF& box, int flags, const QString& text, double pixels, bool bold) {
  QFont font = fontOf(pixels, bold);
  p.setFont(font);
  // Shrinks one pixel at a time while the text is wider than the box, stopping at 4 pixels, where
  // it is drawn at whatever width it has.
  while (font.pixelSize() > 4 && p.fontMetrics().horizontalAdvance(text) > box.width()) {
    font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
  }
  p.drawText(box, flags, text);
}

void paintSwatch(QPainter& p, const QRectF& box, const QColor& fill, const QColor& ink, Qt::BrushStyle pattern) {
  // The outline is 6% of the swatch's height, at least 1 pixel.
  p.setPen(QPen(Edge, std::max(1.0, box.height() * 0.06)));
  p.setBrush(fill);
  p.drawRoundedRect(box, box.height() * 0.2, box.height() * 0.2);
  if (pattern != Qt::NoBrush) {
    QColor hatch = ink;
    hatch.setAlpha(120);
    QBrush brush(hatch, pattern);
    // The pattern's lines scale with the device, so paper gets them as fine
    // as the screen.
    brush.setTransform(QTransform::fromScale(box.height() / 12.0, box.height() / 12.0));
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRoundedRect(box, box.height() * 0.2, box.height() * 0.2);
  }
}

void paintKeyCap(QPainter& p, const Key& key, const QRectF& rect, double unit, const KeyOnKeyboard& on,
                 HeatView view, bool marked) {
  // A key types when it has a base character. Keys without one, such as Shift, get a near-white
  // fill, quiet ink, a paler edge and no figure.
  const QPainterPath shape = keyboard::keyShape(key, rect, unit);
  const bool types = !key.base.isNull();
  const int band = types ? bandOf(on.figures, view) : -1;
  // The fill is the band's colour when banded, the neutral colour for typing keys without a band,
  // near white for the rest. The ink follows the same three cases.
  const QColor fill = band >= 0 ? bandColour(band) : types ? neutralKeyColour() : QColor(250, 250, 250);
  const QColor ink = band >= 0 ? bandInk(band) : types ? Ink : QuietInk;
  p.setPen(QPen(types ? Edge : QColor(190, 190, 195), unit * 0.03));
  p.setBrush(fill);
  p.drawPath(shape);
  // Hatching is a second pass over the filled shape with a half-transparent pattern brush. The
  // pattern is scaled by unit/30, so its density follows the key's size on screen and paper.
  if (band >= 0 && bandPattern(band) != Qt::NoBrush) {
    QColor hatch = ink;
    hatch.setAlpha(110);
    QBrush brush(hatch, bandPattern(band));
    brush.setTransform(QTransform::fromScale(unit / 30.0, unit / 30.0));
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(shape);
  }
  // Text keeps 8% of a unit from the key's sides and 4% from its top and bottom.
  const QRectF inner = rect.adjusted(unit * 0.08, unit * 0.04, -unit * 0.08, -unit * 0.04);
  const QString caption = keyCaption(key);
  const QString figure = types ? figureOf(on.figures, view) : QString();
  // Backed by the key's own fill, so hatching never crosses a letter.
  const auto backed = [&](const QRectF& box, int flags, const QString& text, double pixels, bool bold) {
    if (text.isEmpty()) return;
    p.setFont(fontOf(pixels, bold));
    // The backing patch is clipped to the box, so it never reaches past the text's area into the
    // hatching around it.
    QRectF used = p.boundingRect(box, flags, text).intersected(box);
    if (band >= 0 && bandPattern(band) != Qt::NoBrush) {
      p.setPen(Qt::NoPen);
      p.setBrush(fill);
      p.drawRoundedRect(used.adjusted(-unit * 0.03, 0, unit * 0.03, 0), unit * 0.05, unit * 0.05);
    }
    p.setPen(ink);
    fitText(p, box, flags, text, pixels, bold);
  };
  // Three cap layouts. A non-typing key shows its caption centred, smaller when longer than two
  // characters. The space bar shows only its figure. Other keys show the caption top-left, with a
  // lone letter bold and larger, and the figure bottom-right.
  if (!types) {
    backed(inner, Qt::AlignCenter, caption, unit * (caption.size() > 2 ? 0.24 : 0.36), false);
  } else if (key.base == u' ') {
    backed(inner, Qt::AlignCenter, figure, unit * 0.3, true);
  } else {
    const bool letter = caption.size() == 1;
    backed(QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.55),
           Qt::AlignLeft | Qt::AlignTop, caption, unit * (letter ? 0.4 : 0.3), letter);
    backed(QRectF(inner.left(), inner.top() + inner.height() * 0.5, inner.width(), inner.height() * 0.5),
           Qt::AlignRight | Qt::AlignBottom, figure, unit * 0.3, true);
  }
  // The marked outline is a thick black stroke under a thin yellow one, so it shows against every
  // band colour.
  if (marked) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), unit * 0.11));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 225, 40), unit * 0.04));
    p.drawPath(shape);
  }
}

void paintLegend(QPainter& p, const QRectF& box, double unit, HeatView view) {
  struct Entry {
    QColor fill;
    QColor ink;
    Qt::BrushStyle pattern;
    QString text;
  };
  std::vector<Entry> entries;
  // One entry per heat band, in band order, then the neutral colour for keys never expected.
  for (int band = 0; band < HeatBandCount; ++band) {
    entries.push_back({bandColour(band), bandInk(band), bandPattern(band),
                       view == HeatView::Errors ? rateBandText(band) : timeBandText(band)});
  }
  entries.push_back({neutralKeyColour(), Ink, Qt::NoBrush, QStringLiteral("mai atteso")});
  const QString title = view == HeatView::Errors ? QStringLiteral("Errori e mancati su attesi:")
                                                 : QStringLiteral("Tempo medio per trovare il tasto:");
  const QFont font = fontOf(unit * 0.27, false);
  p.setFont(font);
  const QFontMetricsF metrics(font, p.device());
  const double swatch = unit * 0.5;
  const double spacing = unit * 0.25;
  // Laid out in rows: the title, then the entries as far as they go.
  double x = box.left();
  double y = box.top();
  // Flows items left to right, starting a new row when one would cross the right edge. The first
  // item of a row is placed even when too wide, so each item gets a place.
  const auto place = [&](double width) {
    if (x > box.left() && x + width > box.right()) {
      x = box.left();
      y += unit * LegendRow;
    }
    const QPointF at(x, y);
    x += width + spacing;
    return at;
  };
  const double titleWidth = metrics.horizontalAdvance(title);
  QPointF at = place(titleWidth);
  p.setPen(Ink);
  // The title's box is one pixel wider than its measured advance.
  p.drawText(QRectF(at, QSizeF(titleWidth + 1, unit * LegendRow)), Qt::AlignLeft | Qt::AlignVCenter, title);
  for (const Entry& entry : entries) {
    const double width = swatch + unit * 0.1 + metrics.horizontalAdvance(entry.text);
    at = place(width);
    // The swatch is 0.34 units tall, centred in the 0.5-unit row beside its text.
    const QRectF swatchBox(at.x(), at.y() + (unit * LegendRow - unit * 0.34) / 2, swatch, unit * 0.34);
    paintSwatch(p, swatchBox, entry.fill, entry.ink, entry.pattern);
    p.setPen(Ink);
    p.setFont(font);
    p.drawText(QRectF(at.x() + swatch + unit * 0.1, at.y(), width, unit * LegendRow),
               Qt::AlignLeft | Qt::AlignVCenter, entry.text);
  }
}

}  // namespace

QString keyCaption(const Key& key) {
  if (key.base.isNull()) return key.label;  // Shift, Invio, ...: a word or nothing
  if (key.base == u' ') return {};
  // A letter whose Shift is its capital shows the capital alone ("q"/"Q" gives "Q"). Other keys
  // show base then Shift ("1"/"!" gives "1 !").
  if (key.base.isLetter() && key.shift == key.base.toUpper()) return QString(key.shift);
  QString caption(key.base);
  if (!key.shift.isNull()) caption += QStringLiteral(" ") + key.shift;
  return caption;
}

double heatKeyboardAspect() {
  // Uses the same sums as layoutIn's divisors, so an area w wide and w·aspect high is filled
  // exactly in both directions.
  return (keyboard::Rows + LegendHeight + 2 * Border) / (keyboard::Width + 2 * Border);
}

QRectF heatKeyRect(const QRectF& area, int index) {
  const std::vector<Key>& keys = keyboard::italianKeys();
  // An index outside the key list gives an empty rectangle.
  if (index < 0 || index >= int(keys.size())) return {};
  const Layout layout = layoutIn(area);
  return keyboard::keyCapRect(keys[std::size_t(index)], layout.origin, layout.unit);
}

// Tests each key's real shape, not just its rectangle, in list order; the first hit wins. Each
// heatKeyRect call recomputes the layout from `area`.
int heatKeyAt(const QRectF& area, const QPointF& point) {
  const std::vector<Key>& keys = keyboard::italianKeys();
  const double unit = layoutIn(area).unit;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keyboard::keyShape(keys[i], heatKeyRect(area, int(i)), unit).contains(point)) return int(i);
  return -1;
}

void paintHeatKeyboard(QPainter& p, const QRectF& area, const KeyboardFigures& figures, HeatView view, int marked) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const Layout layout = layoutIn(area);
  const std::vector<Key>& keys = keyboard::italianKeys();
  // Default figures for keys beyond figures.keys, so a shorter list draws the remaining keys as
  // never expected.
  static const KeyOnKeyboard none;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (int(i) == marked) continue;  // drawn last, so its outline is on top
    paintKeyCap(p, keys[i], heatKeyRect(area, int(i)), layout.unit, i < figures.keys.size() ? figures.keys[i] : none,
                view, false);
  }
  // The marked key is drawn after all the others, so its outline lies over its neighbours. An
  // index outside the list marks nothing.
  if (marked >= 0 && marked < int(keys.size())) {
    paintKeyCap(p, keys[std::size_t(marked)], heatKeyRect(area, marked), layout.unit,
                std::size_t(marked) < figures.keys.size() ? figures.keys[std::size_t(marked)] : none, view, true);
  }
  // The legend starts 0.1 unit below the keys and spans the keyboard's width, using the rest of
  // LegendHeight.
  const QRectF legend(layout.origin.x(), layout.origin.y() + (keyboard::Rows + 0.1) * layout.unit,
                      keyboard::Width * layout.unit, (LegendHeight - 0.1) * layout.unit);
  paintLegend(p, legend, layout.unit, view);
  p.restore();
}

}  // namespace zembrolle
