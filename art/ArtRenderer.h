#pragma once
// The game's pictures: SVG files compiled into the program, drawn at
// whatever pixel size a window asks for.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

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
// box would), on a transparent ARGB32_Premultiplied image of that size.
// An empty or negative size gives a null image; any other size gives a
// valid image (unless memory runs out), transparent if the picture could
// not be read. For a high-density screen ask for the size in device pixels
// and set the image's device pixel ratio.
QImage render(Piece piece, QSize pixelSize);

// Same, for any SVG file; a file that is missing or cannot be read is
// reported as a warning naming it, and leaves the image transparent.
QImage renderSvgFile(const QString& path, QSize pixelSize);

// The emblem at the usual icon sizes, for the windows and the program.
// Needs the application object (QGuiApplication or QApplication).
QIcon appIcon();

}  // namespace zembrolle::art
