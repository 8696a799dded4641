// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The instructions screen fills the labels the same way however often it is shown.
#include <gtest/gtest.h>

#include "mainwindow/Instructions.h"
#include "shared/Palette.h"

using namespace zembrolle;

namespace {
// The surface size in twips that the screen is built for; the title label must end up exactly this
// size.
const QSizeF surface(11460, 6960);
}

TEST(Instructions, BlocksAreLinesEachEndedByALineBreak) {
  SurfaceLabels labels;
  GameState state;
  showInstructions(labels, state, surface);
  EXPECT_EQ(labels.label2.caption, "\r\nZEMBROLLE\r\nGioco didattico\r\nprof. Quillardo\r\n");
  EXPECT_TRUE(state.Messaggio.startsWith("Prima di iniziare scegli il tipo di gioco.\r\n"));
  EXPECT_TRUE(state.Messaggio.endsWith("Premi ESC per abbandonare.\r\nSTART per iniziare!\r\n"));
  const QString rules = labels.label3[0].caption;
  EXPECT_TRUE(rules.startsWith("\r\nIstruzioni\r\n\r\nZembrolle stanno cadendo\r\nsulla tua città.\r\n"));
  EXPECT_TRUE(rules.endsWith(state.Messaggio));
  // The title has four breaks (one leading, three lines). The rules have seven (one leading, six
  // lines including the blank one), and the appended start text has six, so 4 + 7 + 6 = 17.
  EXPECT_EQ(rules.count("\r\n") + labels.label2.caption.count("\r\n"), 17);
}

TEST(Instructions, RepeatedCallsGiveTheSameLabels) {
  SurfaceLabels once, thrice;
  GameState a, b;
  showInstructions(once, a, surface);
  // Repeated calls must leave exactly what one call leaves. A single "Istruzioni" and an equal
  // `Messaggio` show that nothing was appended across calls.
  for (int i = 0; i < 3; ++i) showInstructions(thrice, b, surface);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(thrice.label3[i].caption, once.label3[i].caption);
    EXPECT_EQ(thrice.label3[i].place, once.label3[i].place);
  }
  EXPECT_EQ(thrice.label3[0].caption.count("Istruzioni"), 1);
  EXPECT_EQ(a.Messaggio, b.Messaggio);
}

TEST(Instructions, HighlightCopyIsLightCyanShiftedUpAndLeft) {
  SurfaceLabels labels;
  GameState state;
  showInstructions(labels, state, surface);
  const SurfaceLabel& text = labels.label3[0];
  const SurfaceLabel& copy = labels.label3[1];
  EXPECT_EQ(copy.caption, text.caption);
  EXPECT_EQ(text.colour, palette::colour(palette::Black));
  EXPECT_EQ(copy.colour, palette::colour(palette::LightCyan));
  // The highlight copy sits 20 twips up and 20 left of the text, while the text keeps its default
  // top of 2400.
  EXPECT_EQ(copy.place.topLeft(), text.place.topLeft() - QPointF(20, 20));
  EXPECT_EQ(text.place.top(), 2400);
  EXPECT_EQ(copy.pointSize, 14);
  EXPECT_EQ(labels.label2.pointSize, 24);
  EXPECT_EQ(labels.label2.place.size(), surface);
  // No step touches the title's colour, so it keeps the White default.
  EXPECT_EQ(labels.label2.colour, palette::colour(palette::White));
}
