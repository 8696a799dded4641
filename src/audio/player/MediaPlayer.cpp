// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/player/MediaPlayer.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <new>
#include <span>

#include "audio/player/AudioEngine.h"
#include "audio/player/MediaFiles.h"
#include "audio/player/MidiSong.h"
#include "audio/player/SoundClip.h"

namespace zembrolle {

namespace {

// Far more than any tune of the game; a bigger file is not read at all.
constexpr qint64 LargestMidiFile = 4 * 1024 * 1024;

bool isMidiFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(4) == "MThd";
}

std::optional<MidiSong> readMidiFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > LargestMidiFile) return std::nullopt;
  const QByteArray bytes = file.read(LargestMidiFile);
  return parseMidiSong(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())));
}

}  // namespace

MediaPlayer::MediaPlayer(AudioEngine& engine, const QString& fileName, QObject* parent)
    : QObject(parent), engine_(engine), fileName_(fileName) {
  // The end is found on the audio thread: it is only posted here, to be
  // handled between the program's other events.
  track_ = engine_.mixer().addTrack([this](std::uint64_t session) {
    QMetaObject::invokeMethod(this, [this, session] { playEnded(session); }, Qt::QueuedConnection);
  });
}

MediaPlayer::~MediaPlayer() {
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
    case PlayerCommand::Play: play(); break;
    case PlayerCommand::Stop:
    case PlayerCommand::Pause: mixer.halt(track_); break;
  }
  engine_.checkIdle();
}

void MediaPlayer::open() {
  const QString path = findMediaFile(fileName_);
  if (open_ && path == openedPath_) return;
  Mixer& mixer = engine_.mixer();
  mixer.unload(track_);
  open_ = false;
  openedPath_.clear();

  // Only a regular file is read: a pipe under a media file's name would
  // keep the program waiting for a writer.
  if (!QFileInfo(path).isFile()) return;

  bool loaded = false;
  try {
    if (isMidiFile(path)) {
      if (auto song = readMidiFile(path)) {
        engine_.prepareSynth();
        loaded = mixer.loadSong(track_, std::move(*song));
        if (loaded) engine_.renderAhead(track_);
      }
    } else if (auto clip = loadSoundClip(path.toStdString(), Mixer::SampleRate)) {
      loaded = mixer.loadClip(track_, std::move(*clip));
    }
  } catch (const std::bad_alloc&) {
    // A file too big for the memory left is silent, like a missing one.
    loaded = false;
  }
  if (loaded) {
    open_ = true;
    openedPath_ = path;
  }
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
