// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's pictures: SVG files compiled into the program, drawn at
// whatever pixel size a window asks for.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <initializer_list>

namespace zembrolle::art {

enum class Piece { City, Emblem, StartButton, QuitButton, SpeakerOff, SpeakerOn };

inline constexpr std::array<Piece, 6> allPieces = {
    Piece::City,       Piece::Emblem,    Piece::StartButton,
    Piece::QuitButton, Piece::SpeakerOff, Piece::SpeakerOn};

// The size each picture was designed for, in pixels.
QSize designSize(Piece piece);

// The Qt resource path of the picture's SVG file.
QString resourcePath(Piece piece);

// Draws the picture stretched over the whole image (as a stretched picture
// box would), on an image of that size filled with `background`: a
// transparent ARGB32_Premultiplied image by default, an RGB32 one (no alpha
// channel, nothing to blend) for an opaque colour.
// An empty or negative size gives a null image; any other size gives a
// valid image (unless memory runs out), just the background if the picture
// could not be read. For a high-density screen ask for the size in device
// pixels and set the image's device pixel ratio.
QImage render(Piece piece, QSize pixelSize, QColor background = Qt::transparent);

// Same, for any SVG file; a file that is missing or cannot be read is
// reported as a warning naming it, and leaves only the background.
QImage renderSvgFile(const QString& path, QSize pixelSize, QColor background = Qt::transparent);

// How many pictures have been drawn from SVG so far, by this program.
int svgPicturesDrawn();

// The emblem as an icon with a picture for each of `sides` (pixels).
// Needs the application object (QGuiApplication or QApplication).
QIcon appIcon(std::initializer_list<int> sides = {16, 22, 24, 32, 48, 64, 128, 256});

}  // namespace zembrolle::art
