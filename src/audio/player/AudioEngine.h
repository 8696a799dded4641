// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the media players share: the mixer, the synthesizer and the sound
// output. Whoever makes the players makes the engine first and gives it to
// each of them; it must outlive them. Nothing heavy happens before it is
// needed: the soundfont is read when the first song without its rendition
// (RenderedTune.h) is opened, on a thread of its own, and never for the
// game's own tunes; the device is opened when something plays and closed
// again after a few idle seconds, so a silent game costs no processor time.
// Used from the program's thread only.

#include <QTimer>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "audio/player/Mixer.h"
#include "audio/player/SoundOutput.h"

namespace zembrolle {

class AudioEngine {
 public:
  // Plays through the sound device.
  AudioEngine();
  // Plays through `output` (a test's, which it drives itself).
  explicit AudioEngine(std::unique_ptr<SoundOutput> output);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  Mixer& mixer() { return mixer_; }

  // Starts reading the soundfont the first time, on a thread of its own,
  // and waits for it as long as for a media file (loadPatienceMillis).
  // Songs play silently, keeping their time, until it is there, and for
  // good when there is none.
  void prepareSynth();
  // A short song just loaded on `track` is synthesized once beside the
  // program's other work, once the soundfont is read, to be played from
  // its samples afterwards.
  void renderAhead(Mixer::TrackId track);
  // Songs up to this long are rendered: a school's falling tune, restarted
  // for every item, but not its music, which would take megabytes.
  static constexpr int LongestRenderedSeconds = 15;

  // Opens the device before something starts playing.
  void startOutput();
  // After every change of what plays: has an output that queues ahead
  // render its queue again, and arms the idle close when all is quiet.
  void checkIdle();

  std::string outputDriver() const { return output_->driver(); }
  bool outputOpen() const { return output_->isOpen(); }

  // How long opening a media file waits for it to be read before going on
  // without it: the game's own files are read well within it, so their
  // sound starts with the picture; a crafted file costs the window no more
  // than this pause. Tests that want every file open after Open wait longer.
  static constexpr int LoadPatienceMillis = 40;
  int loadPatienceMillis() const { return loadPatienceMillis_; }
  void setLoadPatienceMillis(int millis) { loadPatienceMillis_ = millis; }

  static constexpr int IdleCloseMillis = 5000;
  // How long all must be quiet before the device is closed.
  void setIdleCloseMillis(int millis) { idleTimer_.setInterval(millis); }

 private:
  Mixer mixer_;
  std::unique_ptr<SoundOutput> output_;  // after the mixer: the output closes first
  int loadPatienceMillis_ = LoadPatienceMillis;
  QTimer idleTimer_;
  std::shared_future<void> synthLoading_;   // valid once asked for; waited for before the mixer goes
  std::vector<std::future<bool>> renders_;  // waited for before the mixer goes
};

}  // namespace zembrolle
