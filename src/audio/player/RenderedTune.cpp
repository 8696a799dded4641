// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/RenderedTune.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <filesystem>

namespace zembrolle {

namespace {

// Together with Format, these are the only channel count and encoding that openRenderedTune
// accepts, so only files written by writeRenderedTune pass its check.
constexpr int Channels = 2;
constexpr int Format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
// The fingerprint travels in the file's comment, after this word.
const std::string FingerprintTag = "zembrolle-midi-sha256=";

}  // namespace

// The directory part, with its separator, is kept as written. The last extension is then swapped
// for ".flac". Example: "music/title.mid" becomes "music/" + "title" + ".flac"; "a/b.x.mid"
// becomes "a/b.x.flac".
QString renderedTunePath(const QString& midiPath) {
  const QFileInfo midi(midiPath);
  return midiPath.left(midiPath.size() - midi.fileName().size()) + midi.completeBaseName() + QStringLiteral(".flac");
}

std::string tuneFingerprint(std::span<const std::uint8_t> midiBytes) {
  const QByteArray digest = QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(midiBytes.data()), static_cast<qsizetype>(midiBytes.size())),
      QCryptographicHash::Sha256);
  return digest.toHex().toStdString();
}

bool writeRenderedTune(const std::string& path, std::span<const std::int16_t> stereo, int sampleRate,
                       const std::string& fingerprint) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = Channels;
  info.format = Format;
  SndfileHandle file(sf_open(path.c_str(), SFM_WRITE, &info));
  if (!file) return false;
  double level = 1.0;  // the smallest file; decoding costs the same
  sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  const std::string comment = FingerprintTag + fingerprint;
  // Without the comment, openRenderedTune would reject the file, so failing to set it fails the
  // write.
  if (sf_set_string(file.get(), SF_STR_COMMENT, comment.c_str()) != 0) return false;
  // Samples are interleaved pairs, so 10 samples give 5 frames; an odd last sample is never
  // written.
  const auto frames = static_cast<sf_count_t>(stereo.size() / Channels);
  if (sf_writef_short(file.get(), stereo.data(), frames) != frames) return false;
  // release() hands the pointer to sf_close directly so its result can be checked; the handle then
  // does not close the file a second time.
  return sf_close(file.release()) == 0;
}

SndfileHandle openRenderedTune(const std::string& path, const std::string& fingerprint, int sampleRate,
                               SF_INFO& info, std::string& problem) {
  std::error_code error;
  // The error_code overload does not throw; any error reads as "missing".
  if (!std::filesystem::is_regular_file(path, error)) {
    problem = "missing";
    return nullptr;
  }
  info = SF_INFO{};
  SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    problem = "unreadable";
    return nullptr;
  }
  // frames <= 0 also turns away an empty rendition.
  if (info.format != Format || info.channels != Channels || info.samplerate != sampleRate || info.frames <= 0) {
    problem = "not a rendered tune";
    return nullptr;
  }
  const char* comment = sf_get_string(file.get(), SF_STR_COMMENT);
  // The comment must equal the tag and fingerprint exactly; a file with no comment fails too.
  if (!comment || comment != FingerprintTag + fingerprint) {
    problem = "rendered from another MIDI file";
    return nullptr;
  }
  return file;
}

}  // namespace zembrolle
