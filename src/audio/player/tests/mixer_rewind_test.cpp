// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An output that queues its sound ahead renders a stretch again when a
// sound starts or stops: what it renders then is what would have sounded
// had the change come at the mark, sample for sample, and an end is
// reported once, when its frame is heard, never for a stretch rendered
// and taken back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestMedia.h"
#include "audio/player/Mixer.h"
#include "audio/player/RenderedTune.h"
#include "audio/player/Synth.h"
#include "audio/player/TuneStream.h"

namespace zembrolle {
namespace {

constexpr int Stretch = 512;

// Every sample its own value, so a track a frame off shows.
std::vector<float> ramp(int frames, float scale) {
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = scale * static_cast<float>(i % 977 + 1) / 977;
  return samples;
}

struct Player {
  Mixer mixer;
  Mixer::TrackId music = mixer.addTrack({});
  Mixer::TrackId effect = mixer.addTrack({});
  Player() {
    mixer.loadClip(music, ramp(20 * Stretch, 0.3f));
    mixer.loadClip(effect, ramp(3 * Stretch, 0.5f));
    mixer.play(music, 1);
  }
  std::vector<float> render(int stretches) {
    std::vector<float> out(2 * static_cast<std::size_t>(stretches) * Stretch);
    mixer.render(out.data(), stretches * Stretch);
    return out;
  }
};

struct Change {
  const char* name;
  std::function<void(Player&)> apply;
  // Played after the stretches rendered again: where it goes on from.
  std::function<void(Player&)> then = [](Player&) {};
};

TEST(MixerRewind, RenderingAgainSoundsAsIfTheChangeCameAtTheMark) {
  const std::vector<Change> changes = {
      {"a sound starts", [](Player& p) { p.mixer.play(p.effect, 2); }},
      {"the music restarts", [](Player& p) { p.mixer.rewind(p.music); p.mixer.play(p.music, 2); }},
      {"the music stops", [](Player& p) { p.mixer.halt(p.music); }},
      {"the music stops and is resumed later", [](Player& p) { p.mixer.halt(p.music); },
       [](Player& p) { p.mixer.play(p.music, 3); }},
      {"a sound starts while another rings", [](Player& p) { p.mixer.play(p.effect, 2); p.mixer.play(p.effect, 2); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // Four stretches queued, then the change; the first stretch was heard.
    Player queued;
    std::vector<Mixer::Checkpoint> marks;
    std::vector<float> first;
    for (int i = 0; i < 4; ++i) {
      marks.push_back(queued.mixer.checkpoint());
      auto out = queued.render(1);
      if (i == 0) first = out;
    }
    change.apply(queued);
    ASSERT_TRUE(queued.mixer.rewindTo(marks[1]));
    EXPECT_EQ(queued.mixer.renderedFrames(), Stretch);
    auto again = queued.render(3);
    change.then(queued);
    auto after = queued.render(4);

    // The same change made right at the mark.
    Player direct;
    EXPECT_EQ(direct.render(1), first);
    change.apply(direct);
    EXPECT_EQ(direct.render(3), again);
    change.then(direct);
    EXPECT_EQ(direct.render(4), after);
  }
}

TEST(MixerRewind, ARenderedTuneGoesBackToWhatItJustRead) {
  // The game's music and falling tune stream from their renditions.
  test::MediaFolder folder;
  const std::string path = folder.path("tune.flac").toStdString();
  constexpr std::int64_t Frames = 3 * Mixer::SampleRate;
  ASSERT_TRUE(writeRenderedTune(path, test::numberedFrames(Frames), Mixer::SampleRate, "f"));
  auto play = [&](const std::function<void(Mixer&, std::vector<Mixer::Checkpoint>&, Mixer::TrackId, TuneStream&)>& steps) {
    std::string problem;
    auto stream = TuneStream::open(path, "f", Mixer::SampleRate, Frames, problem, TuneStream::Feeding::ByCaller);
    TuneStream& feed = *stream;
    Mixer mixer;
    const Mixer::TrackId tune = mixer.addTrack({});
    mixer.loadStream(tune, std::move(stream), Frames);
    mixer.play(tune, 1);
    std::vector<Mixer::Checkpoint> marks;
    steps(mixer, marks, tune, feed);
  };
  auto renderFed = [](Mixer& mixer, TuneStream& feed, int stretches, bool fed = true) {
    std::vector<float> out(2 * static_cast<std::size_t>(Stretch));
    std::vector<float> all;
    for (int i = 0; i < stretches; ++i) {
      if (fed) feed.fill();
      mixer.render(out.data(), Stretch);
      all.insert(all.end(), out.begin(), out.end());
    }
    return all;
  };
  // 1.5 s in, four stretches queued, then the output goes back three.
  std::vector<float> again, direct;
  play([&](Mixer& mixer, std::vector<Mixer::Checkpoint>& marks, Mixer::TrackId, TuneStream& feed) {
    renderFed(mixer, feed, 130);
    for (int i = 0; i < 4; ++i) {
      marks.push_back(mixer.checkpoint());
      renderFed(mixer, feed, 1);
    }
    ASSERT_TRUE(mixer.rewindTo(marks[1]));
    again = renderFed(mixer, feed, 3, false);  // from what was decoded, nothing decoded again
  });
  play([&](Mixer& mixer, std::vector<Mixer::Checkpoint>&, Mixer::TrackId, TuneStream& feed) {
    renderFed(mixer, feed, 131);
    direct = renderFed(mixer, feed, 3);
  });
  EXPECT_EQ(again, direct);
  EXPECT_NE(std::count(again.begin(), again.end(), 0.0f), static_cast<std::ptrdiff_t>(again.size())) << "not silence";
}

TEST(MixerRewind, EndsAreReportedOnceWhenHeard) {
  Mixer mixer;
  std::vector<std::uint64_t> ends;
  const Mixer::TrackId clip = mixer.addTrack([&](std::uint64_t session) { ends.push_back(session); });
  ASSERT_TRUE(mixer.loadClip(clip, std::vector<float>(700, 0.1f)));
  mixer.holdEnds(true);
  std::vector<float> out(2 * 1024);

  // Rendered past its end, but not yet heard.
  mixer.play(clip, 7);
  mixer.render(out.data(), 1024);
  mixer.releaseEnds(699);
  EXPECT_TRUE(ends.empty());
  mixer.releaseEnds(704);  // the end of the block it ended in
  EXPECT_EQ(ends, (std::vector<std::uint64_t>{7}));
  mixer.releaseEnds(1024);
  EXPECT_EQ(ends.size(), 1u) << "reported once";

  // Rendered, then taken back by a stop before it was heard: never reported.
  ends.clear();
  mixer.rewind(clip);
  const auto mark = mixer.checkpoint();
  mixer.play(clip, 8);
  mixer.render(out.data(), 1024);
  mixer.halt(clip);
  ASSERT_TRUE(mixer.rewindTo(mark));
  mixer.render(out.data(), 1024);
  mixer.releaseEnds(mixer.renderedFrames());
  EXPECT_TRUE(ends.empty());

  // Rendered again after a restart: reported once, at its new frame.
  const auto restart = mixer.checkpoint();
  mixer.play(clip, 9);
  mixer.render(out.data(), 1024);
  mixer.rewind(clip);
  mixer.play(clip, 10);
  ASSERT_TRUE(mixer.rewindTo(restart));
  mixer.render(out.data(), 1024);
  mixer.releaseEnds(restart.frame + 704);
  EXPECT_EQ(ends, (std::vector<std::uint64_t>{10}));

  // Once reported, an end is not rendered again: going back before it is refused.
  const auto beforeEnd = mixer.checkpoint();
  mixer.rewind(clip);
  mixer.play(clip, 11);
  mixer.render(out.data(), 1024);
  mixer.releaseEnds(beforeEnd.frame + 704);
  EXPECT_FALSE(mixer.rewindTo(beforeEnd));
  mixer.releaseEnds(mixer.renderedFrames());
  EXPECT_EQ(ends, (std::vector<std::uint64_t>{10, 11}));

  // Ends still held when holding stops are reported then; a track gone is not.
  ends.clear();
  mixer.rewind(clip);
  mixer.play(clip, 12);
  const Mixer::TrackId other = mixer.addTrack([&](std::uint64_t session) { ends.push_back(session); });
  ASSERT_TRUE(mixer.loadClip(other, std::vector<float>(100, 0.1f)));
  mixer.play(other, 13);
  mixer.render(out.data(), 1024);
  mixer.removeTrack(other);
  mixer.holdEnds(false);
  EXPECT_EQ(ends, (std::vector<std::uint64_t>{12}));
}

TEST(MixerRewind, TheSynthesizerCannotGoBack) {
  auto path = findSoundFont();
  if (!path) GTEST_SKIP() << "no General MIDI soundfont installed";
  Mixer mixer;
  mixer.installSynth(Synth::load(*path, Mixer::SampleRate, Mixer::SongSlots));
  const Mixer::TrackId song = mixer.addTrack({});
  ASSERT_TRUE(mixer.loadSong(song, test::song(8)));
  mixer.play(song, 1);
  std::vector<float> out(2 * 1024);
  mixer.render(out.data(), 1024);
  const auto mark = mixer.checkpoint();
  mixer.render(out.data(), 1024);
  EXPECT_FALSE(mixer.rewindTo(mark)) << "a song being synthesized";
  EXPECT_EQ(mixer.renderedFrames(), 2048);
  EXPECT_EQ(mixer.position(song), 2048);
  mixer.halt(song);
  EXPECT_FALSE(mixer.rewindTo(mark)) << "its notes still ring";
}

}  // namespace
}  // namespace zembrolle
