// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders one of the game's MIDI files through the synthesizer the game
// plays songs with, as the build makes the tunes the game then plays from
// their samples (RenderedTune.h). The same MIDI file and soundfont give the
// same bytes.
//
//   zb_render_tune INPUT.mid OUTPUT.flac
#include <QFile>

#include <cstdio>
#include <span>

#include "audio/player/Mixer.h"
#include "audio/player/MidiSong.h"
#include "audio/player/RenderedTune.h"
#include "audio/player/Synth.h"

using namespace zembrolle;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zb_render_tune INPUT.mid OUTPUT.flac\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  const QByteArray read = file.readAll();
  const auto bytes =
      std::span(reinterpret_cast<const std::uint8_t*>(read.constData()), static_cast<std::size_t>(read.size()));
  const auto song = parseMidiSong(bytes);
  if (!song) {
    std::fprintf(stderr, "%s: not a MIDI file\n", argv[1]);
    return 1;
  }
  const auto font = findSoundFont();
  auto synth = font ? Synth::load(*font, Mixer::SampleRate, Mixer::SongSlots) : nullptr;
  if (!synth) {
    std::fprintf(stderr,
                 "no synthesizer to render the tunes with: install timgm6mb-soundfont and libfluidsynth3, "
                 "or configure with -DZEMBROLLE_RENDER_TUNES=OFF (the game then synthesizes them as they play)\n");
    return 1;
  }
  const std::vector<std::int16_t> samples = Mixer::synthesize(*synth, 0, Mixer::timeSong(*song));
  if (!writeRenderedTune(argv[2], samples, Mixer::SampleRate, tuneFingerprint(bytes))) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  std::printf("%s: %.3f s with %s\n", argv[2], static_cast<double>(samples.size() / 2) / Mixer::SampleRate,
              font->c_str());
  return 0;
}
