// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small media files made on the spot for the audio tests.

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

#include "audio/player/MidiSong.h"

namespace zembrolle::test {

using Bytes = std::vector<std::uint8_t>;

// A song of `seconds`: a chord held on one channel and a drum hit, enough
// to make the synthesizer sound for the whole length.
Bytes songBytes(double seconds);
MidiSong song(double seconds);

// A 440 Hz tone of `seconds`, 16-bit, at `sampleRate` with `channels`.
Bytes clipBytes(double seconds, int sampleRate = 22050, int channels = 1);

// Stereo 16-bit frames each of which tells where it stands: frame f holds
// f % 30000 + 1 on the left and its negative on the right, never silence.
std::vector<std::int16_t> numberedFrames(std::int64_t frames);

// Bytes that are no media file of any kind.
Bytes randomBytes(std::size_t count, std::uint32_t seed);

// A crafted file kept in the tree as a regression case for `reader`.
QString regressionPath(const char* reader, const char* file);

// A temporary folder to put such files in.
class MediaFolder {
 public:
  QString write(const QString& name, const Bytes& bytes);
  QString path(const QString& name) const;
  QString folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// Makes `folder` the current directory for the life of the object.
class CurrentFolder {
 public:
  explicit CurrentFolder(const QString& folder);
  ~CurrentFolder();

 private:
  QString previous_;
};

}  // namespace zembrolle::test
