// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the teacher's keyboard says of one key when it is pointed at: its
// figures in words, one per line.

#include <QString>
#include <QStringList>

#include <optional>

#include "resultsview/KeyboardFigures.h"

namespace zembrolle {

// "Tasto Q", "Tasso di errore: 25%", "Attesi: 12", "Giusti: 10",
// "Mancati: 2", "Errori: 1", "Tempo medio: 1,2 s", "Premuto invece: A (3
// volte), S (1 volta)", and the figures of each character when the key
// types several. `shownAs` names the key when none of its characters was
// ever expected.
QStringList keyDetailsLines(const KeyOnKeyboard& key, const QString& shownAs);

// A rate as a whole percentage: "25%".
QString percentText(double rate);
// Milliseconds as seconds with one decimal: "1,2 s"; "-" for none.
QString secondsText(std::optional<double> millis);

}  // namespace zembrolle
