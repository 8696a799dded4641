// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMedia.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "audio/player/MidiFileWriter.h"
#include "audio/player/WavFileWriter.h"

namespace zembrolle::test {

Bytes songBytes(double seconds) {
  constexpr int Quarter = 480;  // at the default tempo a quarter lasts half a second
  // Two quarters a second at 480 ticks each: 0.3 seconds gives lround(288) = 288 ticks.
  const auto length = static_cast<std::uint32_t>(std::lround(seconds * 2 * Quarter));
  MidiFileWriter midi(Quarter);
  midi.beginTrack();
  midi.programChange(0, 0, 19);  // church organ: it holds its notes
  for (int key : {60, 64, 67}) midi.note(0, length, 0, key, 100);
  midi.note(0, length, 9, 38, 100);
  // The track ends at the notes' end, so the song lasts `seconds` and no longer.
  midi.endTrackAt(length);
  return midi.bytes();
}

// songBytes always builds a well-formed song, so the parse result is used without a look.
MidiSong song(double seconds) { return *parseMidiSong(songBytes(seconds)); }

Bytes clipBytes(double seconds, int sampleRate, int channels) {
  // For example, 0.3 seconds at 22050 gives 6615 frames.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t f = 0; f < frames; ++f) {
    const double t = static_cast<double>(f) / sampleRate;
    // Half of full scale, so the clipping in wavFileBytes never touches it.
    const auto value = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * t));
    // Every channel of a frame gets the same value, laid out interleaved.
    for (int c = 0; c < channels; ++c) samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = value;
  }
  return wavFileBytes(samples, sampleRate, channels);
}

std::vector<std::int16_t> numberedFrames(std::int64_t frames) {
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(frames) * 2);
  for (std::int64_t f = 0; f < frames; ++f) {
    // The modulo keeps the value inside int16 and the +1 keeps it off zero, so a silent frame
    // always means a missing one; frames 0 and 30000 both hold 1.
    samples.push_back(static_cast<std::int16_t>(f % 30000 + 1));
    samples.push_back(static_cast<std::int16_t>(-(f % 30000 + 1)));
  }
  return samples;
}

Bytes randomBytes(std::size_t count, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(count);
  // Only the low 8 bits of each draw are kept; the same seed gives the same bytes on every run.
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

QString regressionPath(const char* reader, const char* file) {
  // Each reader has its own subfolder under the regressions folder that the build defines.
  return QDir(QString::fromUtf8(ZEMBROLLE_FUZZ_REGRESSIONS)).filePath(QString::fromUtf8(reader) + u'/' + QString::fromUtf8(file));
}

QString MediaFolder::write(const QString& name, const Bytes& bytes) {
  QFile file(path(name));
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // The full path, ready to hand to a player.
  return file.fileName();
}

QString MediaFolder::path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

// The old directory is taken in the initializer, before the change, so the destructor can go back
// to it.
CurrentFolder::CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
  QDir::setCurrent(folder);
}

CurrentFolder::~CurrentFolder() { QDir::setCurrent(previous_); }

}  // namespace zembrolle::test
