// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A page for a pupil's family: rounds and time played, the level reached,
// the keyboard coloured by errors, three keys to practise and how accuracy
// and speed changed. One A4 page a pupil, in Italian, readable in black
// and white.

#include <QDate>
#include <QRectF>
#include <QString>

#include <vector>

#include "resultsview/KeyFigures.h"

class QPainter;
class QPagedPaintDevice;

namespace zembrolle {

inline constexpr int FamilyPracticeKeys = 3;

// Draws one pupil's page into `page` (the printable part, in the painter's
// device pixels).
void paintFamilyPage(QPainter& painter, const QRectF& page, const PupilKeys& pupil, const QDate& printedOn);

// Each pupil on a page of their own, the first on the device's current page.
void paintFamilyPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<PupilKeys>& pupils,
                      const QDate& printedOn);

// The pages as a PDF file, replaced whole or not at all; false with the
// reason in `error` when it cannot be written.
bool writeFamilyPdf(const QString& path, const std::vector<PupilKeys>& pupils, const QDate& printedOn,
                    QString* error = nullptr);

}  // namespace zembrolle
