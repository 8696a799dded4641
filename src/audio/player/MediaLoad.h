// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A media file read and decoded on a thread of its own. The files come from
// a folder pupils can write to, and a crafted one may take seconds to parse:
// the window goes on answering meanwhile, and the player that asked is told
// through its event loop when the sound is ready.

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "audio/player/Mixer.h"
#include "audio/player/TuneStream.h"

namespace zembrolle {

// A song rendered when the game was built, ready to stream, and the length
// of the song itself in frames.
struct RenderedSong {
  std::unique_ptr<TuneStream> stream;
  std::int64_t length = 0;
};

// A song to synthesize, a rendered song, a clip of mono samples at the
// mixer's rate, or nothing playable.
using LoadedMedia = std::variant<std::monostate, Mixer::TimedSong, RenderedSong, std::vector<float>>;

// Reads `path` as MIDI or as sampled sound, from the file itself; nothing
// for a file that is missing, damaged, too big or no regular file. A MIDI
// file with its rendition beside it (RenderedTune.h) comes as that
// rendition, unless the rendition is of other bytes or damaged. Any thread.
LoadedMedia loadMediaFile(const QString& path);

class MediaLoad {
 public:
  using Loader = std::function<LoadedMedia(const QString& path)>;

  // Starts loading `path` with `loader` on a new thread. When it is done,
  // `onReady` is run on `context`'s thread, unless the load was cancelled
  // first or `context` is gone.
  static std::shared_ptr<MediaLoad> start(const QString& path, QObject* context, std::function<void()> onReady,
                                          Loader loader = loadMediaFile);

  const QString& path() const { return path_; }
  // Waits at most `millis` for the result; whether it is there.
  bool waitFor(int millis);
  // The result once it is there (taken, so once).
  LoadedMedia take();
  // No report reaches the context any more; the thread ends on its own.
  void cancel();

  MediaLoad(QString path, QObject* context, std::function<void()> onReady);

 private:
  void finish(LoadedMedia media);

  const QString path_;
  std::mutex mutex_;
  std::condition_variable ready_;
  bool done_ = false;
  LoadedMedia media_;
  QObject* context_;  // null once cancelled
  std::function<void()> onReady_;
};

}  // namespace zembrolle
