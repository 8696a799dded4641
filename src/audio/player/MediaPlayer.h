// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An invisible media player: it is given a file name and driven by the
// commands Open, Prev, Play, Stop and Pause, and it reports the end of a
// play with `done`. It chooses MIDI or sampled sound from the file itself.
// Commands never fail loudly: a missing or damaged file leaves the player
// silent, and its Play is answered with `done(Failure)`. Files are read off
// the program's thread: a Play given while its file is still loading starts
// when it is ready (see AudioEngine::loadPatienceMillis).

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

#include "audio/player/MediaLoad.h"
#include "audio/player/Mixer.h"
#include "shared/Players.h"

namespace zembrolle {

class AudioEngine;

class MediaPlayer : public QObject {
  Q_OBJECT

 public:
  // The notify codes of `done`.
  enum NotifyCode {
    Successful = 1,  // the play reached the end of the file
    Failure = 8,     // nothing could be played: no file open
  };

  // `engine` outlives the player.
  explicit MediaPlayer(AudioEngine& engine, const QString& fileName = {}, QObject* parent = nullptr);
  ~MediaPlayer() override;

  // Taken into account by the next Open.
  void setFileName(const QString& fileName) { fileName_ = fileName; }
  const QString& fileName() const { return fileName_; }

  // Open: loads the file (again only if it is another file); Prev: back to
  // the start; Play: from where the player stands; Stop and Pause: halt and
  // keep the place. Any command also cancels the report of a play that has
  // already ended but whose `done` has not been delivered yet.
  void command(PlayerCommand command);

  bool isOpen() const { return open_; }
  // The file named by the last Open is still being read.
  bool isLoading() const { return loading_ != nullptr; }
  bool isPlaying() const;
  double position() const;  // seconds from the start
  double length() const;    // seconds

 signals:
  void done(int notifyCode);

 private:
  void open();
  void finishLoading();
  void play();
  void reportLater(int notifyCode);
  void playEnded(std::uint64_t session);

  AudioEngine& engine_;
  Mixer::TrackId track_ = 0;
  QString fileName_;
  QString openedPath_;
  bool open_ = false;
  std::shared_ptr<MediaLoad> loading_;
  std::uint64_t loads_ = 0;  // counts loads; the report of an older one is stale
  bool playWhenLoaded_ = false;
  std::uint64_t session_ = 0;  // counts commands; a report from an older one is stale
};

}  // namespace zembrolle
