// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/Instructions.h"

#include <QStringList>

#include "shared/Text.h"

namespace zembrolle {

namespace {

// Puts a line break after every line, and one more in front when `leadingBreak` is set. Three
// lines with a leading break give four breaks, and an empty entry gives a blank line.
QString block(const QStringList& lines, bool leadingBreak) {
  QString text = leadingBreak ? ACapo() : QString();
  for (const QString& line : lines) text += line + ACapo();
  return text;
}

}  // namespace

void showInstructions(SurfaceLabels& labels, GameState& state, QSizeF surfaceTwips) {
  state.Messaggio = block({QStringLiteral("ZEMBROLLE"), QStringLiteral("Gioco didattico"),
                           QStringLiteral("prof. Quillardo")},
                          true);
  // The title takes the whole surface, while the text label gets only the surface's width and
  // keeps its own top and height.
  labels.label2.place.setSize(surfaceTwips);
  labels.label3[0].place.setWidth(surfaceTwips.width());
  labels.label2.fontFamily = QStringLiteral("COURIER NEW");
  labels.label2.pointSize = 24;
  labels.label2.caption = state.Messaggio;

  // Assigning the caption here, rather than appending, throws away what an earlier call left, so
  // showing the screen again never piles up text.
  state.Messaggio = block({QStringLiteral("Istruzioni"), QString(),
                           QStringLiteral("Zembrolle stanno cadendo"),
                           QStringLiteral("sulla tua città."),
                           QStringLiteral("Distruggile premendo il tasto (o tasti)"),
                           QStringLiteral("delle lettere corrispondenti!")},
                          true);
  labels.label3[0].caption = state.Messaggio;

  state.Messaggio = block({QStringLiteral("Prima di iniziare scegli il tipo di gioco."),
                           QStringLiteral("Ti verrà chiesto di inserire il tuo Cognome"),
                           QStringLiteral("ed il tuo Nome."), QString(),
                           QStringLiteral("Premi ESC per abbandonare."),
                           QStringLiteral("START per iniziare!")},
                          false);
  // `copy` is placed relative to `text`, whose left and top this function never moves. At the
  // default place (0, 2400), the copy lands at (-20, 2380) on every call.
  SurfaceLabel& text = labels.label3[0];
  SurfaceLabel& copy = labels.label3[1];
  text.fontFamily = QStringLiteral("COURIER NEW");
  copy.fontFamily = text.fontFamily;
  text.pointSize = 14;
  copy.pointSize = text.pointSize;
  text.colour = palette::colour(palette::Black);
  text.caption += state.Messaggio;
  copy.place.setWidth(surfaceTwips.width());
  copy.place.moveTop(text.place.top() - 20);
  copy.place.moveLeft(text.place.left() - 20);
  copy.colour = palette::colour(palette::LightCyan);
  // Copied after the third block has been appended, so both labels carry the rules and the start
  // text.
  copy.caption = text.caption;
}

}  // namespace zembrolle
