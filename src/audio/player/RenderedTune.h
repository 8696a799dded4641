// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A tune rendered from its MIDI file when the game is built, so that the
// game's own tunes play without loading the synthesizer and its soundfont.
// The rendered file sits beside the MIDI file under the same name with
// ".flac" (lossless: the samples are the synthesizer's own) and carries the
// fingerprint of the MIDI file's bytes it came from. A school that replaces
// the MIDI file changes the fingerprint, and the new file is synthesized as
// it plays, as any other MIDI file.

#include <sndfile.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zembrolle {

// Where the rendition of `midiPath` is looked for and written.
QString renderedTunePath(const QString& midiPath);

// A MIDI file's fingerprint: the SHA-256 of its bytes, in hex.
std::string tuneFingerprint(std::span<const std::uint8_t> midiBytes);

// Writes 16-bit interleaved stereo samples at `sampleRate` with the
// fingerprint of the MIDI file they came from. The same samples give the
// same bytes. False when the file cannot be written.
bool writeRenderedTune(const std::string& path, std::span<const std::int16_t> stereo, int sampleRate,
                       const std::string& fingerprint);

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// The rendition of the MIDI file whose fingerprint is `fingerprint`, open
// for reading, with its header in `info`; null when it is missing, not a
// regular file, not a rendition made by writeRenderedTune at `sampleRate`,
// or the rendition of another MIDI file, with why in `problem`.
SndfileHandle openRenderedTune(const std::string& path, const std::string& fingerprint, int sampleRate,
                               SF_INFO& info, std::string& problem);

}  // namespace zembrolle
