// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders a media file offline through the mixer into a 16-bit stereo WAV,
// the release of the last notes included, and prints its length and levels:
// a way to hear and measure the game's music without a sound device.
//
//   zb_render INPUT OUTPUT.wav
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "audio/player/Mixer.h"
#include "audio/player/MidiSong.h"
#include "audio/player/SoundClip.h"
#include "audio/player/Synth.h"
#include "audio/player/WavFileWriter.h"

using namespace zembrolle;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zb_render INPUT OUTPUT.wav\n");
    return 2;
  }
  Mixer mixer;
  if (auto font = findSoundFont()) mixer.installSynth(Synth::load(*font, Mixer::SampleRate, Mixer::SongSlots));
  bool ended = false;
  const auto track = mixer.addTrack([&](std::uint64_t) { ended = true; });

  QFile file(argv[1]);
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  bool loaded = false;
  if (auto song = parseMidiSong(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())))) {
    loaded = mixer.loadSong(track, std::move(*song));
  } else if (auto clip = loadSoundClip(argv[1], Mixer::SampleRate)) {
    loaded = mixer.loadClip(track, std::move(*clip));
  }
  if (!loaded) {
    std::fprintf(stderr, "%s: not a playable file\n", argv[1]);
    return 1;
  }

  constexpr int Block = 1024;
  std::vector<float> out;
  std::vector<float> block(2 * Block);
  mixer.play(track, 1);
  // Up to ten seconds of release after the end.
  while (!ended || (mixer.busy() && static_cast<std::int64_t>(out.size()) < mixer.length(track) * 2 + 10 * 2 * Mixer::SampleRate)) {
    mixer.render(block.data(), Block);
    out.insert(out.end(), block.begin(), block.end());
  }
  double sum = 0;
  float peak = 0;
  for (float s : out) {
    sum += static_cast<double>(s) * s;
    peak = std::max(peak, std::abs(s));
  }
  std::printf("length %.3f s, rendered %.3f s, peak %.3f, rms %.4f\n",
              static_cast<double>(mixer.length(track)) / Mixer::SampleRate,
              static_cast<double>(out.size() / 2) / Mixer::SampleRate, peak,
              std::sqrt(sum / static_cast<double>(out.size())));
  return writeFileBytes(argv[2], wavFileBytes(out, Mixer::SampleRate, 2)) ? 0 : 1;
}
