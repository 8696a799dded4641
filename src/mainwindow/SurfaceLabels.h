// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The labels that lie on the main window's drawing surface: the title block
// `Label2` and the text `Label3` with its highlight copy. The instructions
// and the end-of-round summary are nothing but their captions, fonts and
// colours. Places are in twips inside the surface.

#include <QRectF>
#include <QRgb>
#include <QString>

#include <array>

#include "shared/Palette.h"

namespace zembrolle {

struct SurfaceLabel {
  QString caption;
  QString fontFamily = QStringLiteral("MS Sans Serif");
  double pointSize = 8.25;
  QRgb colour = palette::colour(palette::White);
  QRectF place;
};

struct SurfaceLabels {
  SurfaceLabel label2{QString(), QStringLiteral("MS Sans Serif"), 8.25,
                      palette::colour(palette::White), QRectF(-60, 0, 5655, 3015)};
  std::array<SurfaceLabel, 2> label3{
      SurfaceLabel{QString(), QStringLiteral("MS Sans Serif"), 8.25,
                   palette::colour(palette::White), QRectF(0, 2400, 5865, 4995)},
      SurfaceLabel{QString(), QStringLiteral("MS Sans Serif"), 8.25,
                   palette::colour(palette::White), QRectF(0, 0, 5805, 7035)}};
};

}  // namespace zembrolle
