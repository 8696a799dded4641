// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's media files into the folder named on the command line.
#include <cstdio>
#include <string>

#include "Compositions.h"
#include "audio/player/WavFileWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  using namespace zembrolle;
  const bool written = writeFileBytes(folder + "trentatre.mid", media::composeMusicLoop()) &&
                       writeFileBytes(folder + "discesa01.mid", media::composeFallingTune()) &&
                       writeFileBytes(folder + "Esplosione15.wav", media::composeExplosion());
  if (!written) {
    std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
