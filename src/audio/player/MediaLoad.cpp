// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/MediaLoad.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <chrono>
#include <new>
#include <span>
#include <system_error>
#include <thread>

#include "audio/player/MidiSong.h"
#include "audio/player/RenderedTune.h"
#include "audio/player/SoundClip.h"
#include "shared/Trace.h"

namespace zembrolle {

namespace {

// Far more than any tune of the game; a bigger file is not read at all.
constexpr qint64 LargestMidiFile = 4 * 1024 * 1024;

bool isMidiFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(4) == "MThd";
}

LoadedMedia readMidiFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > LargestMidiFile) return {};
  const QByteArray read = file.read(LargestMidiFile);
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(read.constData()),
                               static_cast<std::size_t>(read.size()));
  const auto song = parseMidiSong(bytes);
  if (!song) return {};
  Mixer::TimedSong timed = Mixer::timeSong(*song);
  // The fingerprint is taken of the very bytes parsed: a file replaced
  // meanwhile cannot pass for the one rendered.
  std::string problem;
  if (auto stream = TuneStream::open(renderedTunePath(path).toStdString(), tuneFingerprint(bytes), Mixer::SampleRate,
                                     timed.length, problem)) {
    return RenderedSong{std::move(stream), timed.length};
  }
  ZB_TRACE("media not rendered" << QFileInfo(path).fileName() << QString::fromStdString(problem));
  return timed;
}

}  // namespace

LoadedMedia loadMediaFile(const QString& path) {
  // Only a regular file is read: a pipe under a media file's name would
  // keep the loading thread waiting for a writer for ever.
  if (!QFileInfo(path).isFile()) return {};
  try {
    if (isMidiFile(path)) {
      return readMidiFile(path);
    } else if (auto clip = loadSoundClip(path.toStdString(), Mixer::SampleRate)) {
      return std::move(*clip);
    }
  } catch (const std::bad_alloc&) {
    // A file too big for the memory left is silent, like a missing one.
  }
  return {};
}

MediaLoad::MediaLoad(QString path, QObject* context, std::function<void()> onReady)
    : path_(std::move(path)), context_(context), onReady_(std::move(onReady)) {}

std::shared_ptr<MediaLoad> MediaLoad::start(const QString& path, QObject* context, std::function<void()> onReady,
                                            Loader loader) {
  auto load = std::make_shared<MediaLoad>(path, context, std::move(onReady));
  auto work = [load, loader = std::move(loader)] {
    LoadedMedia media;
    try {
      media = loader(load->path_);
    } catch (...) {
      media = {};  // nothing escapes the thread: the file is merely silent
    }
    load->finish(std::move(media));
  };
  try {
    // Detached: a thread still parsing a crafted file at quitting time must
    // not hold the program up; it owns what it touches through `load`.
    std::thread(work).detach();
  } catch (const std::system_error&) {
    work();  // no thread to be had: load here, as a last resort
  }
  return load;
}

void MediaLoad::finish(LoadedMedia media) {
  std::lock_guard lock(mutex_);
  media_ = std::move(media);
  done_ = true;
  ready_.notify_all();
  // Posted under the lock, so that a cancel (made before the context goes)
  // either comes first and nothing is posted, or comes after and the
  // context's own end drops what was posted.
  if (context_) QMetaObject::invokeMethod(context_, onReady_, Qt::QueuedConnection);
}

bool MediaLoad::waitFor(int millis) {
  std::unique_lock lock(mutex_);
  return ready_.wait_for(lock, std::chrono::milliseconds(millis), [this] { return done_; });
}

LoadedMedia MediaLoad::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(media_, {});
}

void MediaLoad::cancel() {
  std::lock_guard lock(mutex_);
  context_ = nullptr;
}

}  // namespace zembrolle
