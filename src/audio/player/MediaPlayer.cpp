// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/MediaPlayer.h"

#include <QFileInfo>
#include <QMetaObject>

#include <new>

#include "audio/player/AudioEngine.h"
#include "audio/player/MediaFiles.h"
#include "shared/Trace.h"

namespace zembrolle {

MediaPlayer::MediaPlayer(AudioEngine& engine, const QString& fileName, QObject* parent)
    : QObject(parent), engine_(engine), fileName_(fileName) {
  // The end is found on the audio thread: it is only posted here, to be
  // handled between the program's other events.
  track_ = engine_.mixer().addTrack([this](std::uint64_t session) {
    QMetaObject::invokeMethod(this, [this, session] { playEnded(session); }, Qt::QueuedConnection);
  });
}

MediaPlayer::~MediaPlayer() {
  if (loading_) loading_->cancel();
  // After this the audio thread holds nothing of this player.
  engine_.mixer().removeTrack(track_);
  engine_.checkIdle();
}

void MediaPlayer::command(PlayerCommand command) {
  ++session_;
  Mixer& mixer = engine_.mixer();
  switch (command) {
    case PlayerCommand::Open: open(); break;
    case PlayerCommand::Prev: mixer.rewind(track_); break;
    case PlayerCommand::Play:
      if (loading_) {
        playWhenLoaded_ = true;
      } else {
        play();
      }
      break;
    case PlayerCommand::Stop:
    case PlayerCommand::Pause:
      playWhenLoaded_ = false;
      mixer.halt(track_);
      break;
  }
  engine_.checkIdle();
}

void MediaPlayer::open() {
  const QString path = findMediaFile(fileName_);
  if (loading_ ? path == loading_->path() : open_ && path == openedPath_) return;
  if (loading_) std::exchange(loading_, nullptr)->cancel();
  engine_.mixer().unload(track_);
  open_ = false;
  openedPath_.clear();
  playWhenLoaded_ = false;
  if (!QFileInfo(path).isFile()) return;

  // The file is read on a thread of its own. A game file is ready within
  // the short wait below and opens as if read here; a slow one is taken
  // when ready, the player silent meanwhile.
  const std::uint64_t load = ++loads_;
  loading_ = MediaLoad::start(path, this, [this, load] {
    if (load == loads_ && loading_) finishLoading();
  });
  ZB_TRACE("media loading" << QFileInfo(path).fileName());
  if (loading_->waitFor(engine_.loadPatienceMillis())) finishLoading();
}

void MediaPlayer::finishLoading() {
  const std::shared_ptr<MediaLoad> load = std::exchange(loading_, nullptr);
  LoadedMedia media = load->take();
  Mixer& mixer = engine_.mixer();
  bool loaded = false;
  QString how;  // for songs: from the samples rendered with the game, or through the synthesizer
  try {
    if (auto* rendered = std::get_if<RenderedSong>(&media)) {
      loaded = mixer.loadStream(track_, std::move(rendered->stream), rendered->length);
      how = QStringLiteral(" rendered");
    } else if (auto* song = std::get_if<Mixer::TimedSong>(&media)) {
      engine_.prepareSynth();
      loaded = mixer.loadSong(track_, std::move(*song));
      if (loaded) engine_.renderAhead(track_);
      how = QStringLiteral(" synthesized");
    } else if (auto* clip = std::get_if<std::vector<float>>(&media)) {
      loaded = mixer.loadClip(track_, std::move(*clip));
    }
  } catch (const std::bad_alloc&) {
    loaded = false;  // too big for the memory left: silent, like a missing file
  }
  if (!loaded) how.clear();
  if (loaded) {
    open_ = true;
    openedPath_ = load->path();
  }
  ZB_TRACE("media" << (loaded ? "ready" : "silent") << QFileInfo(load->path()).fileName() + how);
  // A Play given while the file was loading starts now, or is answered
  // with the failure code as any Play of a player with nothing open.
  if (std::exchange(playWhenLoaded_, false)) play();
  engine_.checkIdle();
}

void MediaPlayer::play() {
  if (!open_) {
    reportLater(Failure);
    return;
  }
  engine_.startOutput();
  engine_.mixer().play(track_, session_);
}

void MediaPlayer::reportLater(int notifyCode) {
  QMetaObject::invokeMethod(this, [this, notifyCode] { emit done(notifyCode); }, Qt::QueuedConnection);
}

void MediaPlayer::playEnded(std::uint64_t session) {
  engine_.checkIdle();
  if (session == session_) emit done(Successful);
}

bool MediaPlayer::isPlaying() const { return engine_.mixer().isPlaying(track_); }

double MediaPlayer::position() const {
  return static_cast<double>(engine_.mixer().position(track_)) / Mixer::SampleRate;
}

double MediaPlayer::length() const {
  return static_cast<double>(engine_.mixer().length(track_)) / Mixer::SampleRate;
}

}  // namespace zembrolle
