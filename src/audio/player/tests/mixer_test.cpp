// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mixer keeps each track's place through play, halt and rewind, reports
// an end exactly once and only when a track reaches it, mixes clips and songs
// together, and keeps two songs on channels of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestMedia.h"
#include "audio/player/Mixer.h"
#include "audio/player/Synth.h"

namespace zembrolle {
namespace {

constexpr int Block = 512;

double energy(const std::vector<float>& buffer) {
  double sum = 0;
  for (float s : buffer) sum += static_cast<double>(s) * s;
  return sum;
}

struct MixerFixture : ::testing::Test {
  Mixer mixer;
  std::vector<float> buffer = std::vector<float>(2 * Block);
  std::vector<std::uint64_t> ends;

  Mixer::TrackId addTrack() {
    return mixer.addTrack([this](std::uint64_t session) { ends.push_back(session); });
  }
  void render(int frames = Block) {
    buffer.assign(2 * static_cast<std::size_t>(frames), 0.25f);  // garbage the mixer must overwrite
    mixer.render(buffer.data(), frames);
  }
  void installSynthOrSkip() {
    auto path = findSoundFont();
    if (!path) GTEST_SKIP() << "no General MIDI soundfont installed";
    mixer.installSynth(Synth::load(*path, Mixer::SampleRate, Mixer::SongSlots));
    ASSERT_TRUE(mixer.hasSynth());
  }
};

// Positions behave the same for a clip and for a song (here without a
// synthesizer, which keeps time all the same).
enum class Kind { Clip, Song };
void PrintTo(Kind kind, std::ostream* os) { *os << (kind == Kind::Clip ? "clip" : "song"); }

class MixerPlaces : public MixerFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  // A track of `frames` frames (a song rounds to whole microseconds).
  Mixer::TrackId load(std::int64_t frames) {
    const Mixer::TrackId id = addTrack();
    if (GetParam() == Kind::Clip) {
      EXPECT_TRUE(mixer.loadClip(id, std::vector<float>(static_cast<std::size_t>(frames), 0.1f)));
    } else {
      MidiSong song;
      song.lengthMicros = frames * 1'000'000 / Mixer::SampleRate;
      song.messages.push_back({0, 0x90, 60, 100});
      EXPECT_TRUE(mixer.loadSong(id, song));
    }
    return id;
  }
};

INSTANTIATE_TEST_SUITE_P(Mixer, MixerPlaces, ::testing::Values(Kind::Clip, Kind::Song),
                         [](const auto& testInfo) { return testInfo.param == Kind::Clip ? "Clip" : "Song"; });

TEST_P(MixerPlaces, PlayAdvancesHaltKeepsThePlaceRewindGoesBack) {
  const auto id = load(100 * Block);
  EXPECT_EQ(mixer.position(id), 0);
  render();
  EXPECT_EQ(mixer.position(id), 0) << "a loaded track waits for play";

  mixer.play(id, 1);
  render();
  render();
  EXPECT_EQ(mixer.position(id), 2 * Block);
  EXPECT_TRUE(mixer.isPlaying(id));

  mixer.halt(id);
  render();
  EXPECT_EQ(mixer.position(id), 2 * Block);
  EXPECT_FALSE(mixer.isPlaying(id));

  mixer.play(id, 2);
  render();
  EXPECT_EQ(mixer.position(id), 3 * Block) << "play goes on from where the track stood";

  mixer.rewind(id);
  EXPECT_EQ(mixer.position(id), 0);
  EXPECT_TRUE(mixer.isPlaying(id)) << "rewinding a playing track keeps it playing";
  render();
  EXPECT_EQ(mixer.position(id), Block);
  EXPECT_TRUE(ends.empty());
}

TEST_P(MixerPlaces, ReachingTheEndReportsOnceWithTheLastPlaysSession) {
  const auto id = load(3 * Block + 100);
  const std::int64_t length = mixer.length(id);
  mixer.play(id, 5);
  mixer.play(id, 6);  // a second play replaces the first one's report
  int rendered = 0;
  while (ends.empty() && rendered < 10 * Block) {
    render();
    rendered += Block;
  }
  ASSERT_EQ(ends, std::vector<std::uint64_t>{6});
  // Reported in the very block that reached the end, not later.
  EXPECT_LT(rendered - length, Block);
  EXPECT_EQ(mixer.position(id), length);
  EXPECT_FALSE(mixer.isPlaying(id));

  render();
  render();
  EXPECT_EQ(ends.size(), 1u) << "an ended track stays quiet";

  // Play at the end ends again at once; after a rewind it plays the whole track.
  mixer.play(id, 7);
  render();
  EXPECT_EQ(ends.back(), 7u);
  mixer.rewind(id);
  mixer.play(id, 8);
  render();
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(mixer.position(id), Block);
}

TEST_P(MixerPlaces, EmptyTracksAreRefused) {
  const auto id = addTrack();
  if (GetParam() == Kind::Clip) {
    EXPECT_FALSE(mixer.loadClip(id, {}));
  } else {
    EXPECT_FALSE(mixer.loadSong(id, MidiSong{}));
  }
  EXPECT_FALSE(mixer.isLoaded(id));
  mixer.play(id, 1);
  render();
  EXPECT_FALSE(mixer.isPlaying(id));
  EXPECT_TRUE(ends.empty());
}

TEST_F(MixerFixture, SilentWhenNothingPlaysAndClipsAddUpWithinFullScale) {
  render();
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](float s) { return s == 0.0f; }));
  EXPECT_FALSE(mixer.busy());

  const auto a = addTrack();
  ASSERT_TRUE(mixer.loadClip(a, std::vector<float>(4 * Block, 0.2f)));
  mixer.play(a, 1);
  render();
  const float one = buffer[0];
  EXPECT_GT(one, 0.0f);
  for (std::size_t i = 0; i < buffer.size(); i += 2) {
    ASSERT_EQ(buffer[i], buffer[i + 1]) << "a clip sounds the same on both sides";
  }

  const auto b = addTrack();
  ASSERT_TRUE(mixer.loadClip(b, std::vector<float>(4 * Block, 0.2f)));
  mixer.play(b, 1);
  render();
  EXPECT_FLOAT_EQ(buffer[0], 2 * one);

  // Enough loud clips at once stay within full scale.
  std::vector<Mixer::TrackId> loud;
  for (int i = 0; i < 8; ++i) {
    loud.push_back(addTrack());
    ASSERT_TRUE(mixer.loadClip(loud.back(), std::vector<float>(4 * Block, 1.0f)));
    mixer.play(loud.back(), 1);
  }
  render();
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](float s) { return s >= -1.0f && s <= 1.0f; }));
  EXPECT_TRUE(mixer.busy());
}

TEST_F(MixerFixture, SongSlotsAreGivenBackWhenASongGoes) {
  std::vector<Mixer::TrackId> ids;
  for (int i = 0; i < Mixer::SongSlots; ++i) {
    ids.push_back(addTrack());
    ASSERT_TRUE(mixer.loadSong(ids.back(), test::song(0.1)));
  }
  const auto extra = addTrack();
  EXPECT_FALSE(mixer.loadSong(extra, test::song(0.1)));

  mixer.unload(ids[0]);
  EXPECT_TRUE(mixer.loadSong(extra, test::song(0.1)));
  mixer.removeTrack(ids[1]);
  EXPECT_TRUE(mixer.loadSong(addTrack(), test::song(0.1)));
  // Loading a song over a song keeps using the track's one slot.
  EXPECT_TRUE(mixer.loadSong(extra, test::song(0.2)));
}

TEST_F(MixerFixture, PlayingSongSoundsAndAHaltedOneFallsSilent) {
  installSynthOrSkip();
  const auto id = addTrack();
  ASSERT_TRUE(mixer.loadSong(id, test::song(2.0)));
  mixer.play(id, 1);
  render();
  render();
  EXPECT_GT(energy(buffer), 0.0);

  mixer.halt(id);
  render();
  render();
  EXPECT_EQ(energy(buffer), 0.0);
  EXPECT_FALSE(mixer.busy());
}

TEST_F(MixerFixture, TwoSongsKeepToTheirOwnChannels) {
  installSynthOrSkip();
  const auto first = addTrack();
  const auto second = addTrack();
  ASSERT_TRUE(mixer.loadSong(first, test::song(2.0)));
  ASSERT_TRUE(mixer.loadSong(second, test::song(2.0)));
  mixer.play(first, 1);
  mixer.play(second, 1);
  render();
  render();
  const double both = energy(buffer);

  // Halting one song silences its own notes only.
  mixer.halt(first);
  render();
  render();
  const double one = energy(buffer);
  EXPECT_GT(one, 0.0);
  EXPECT_LT(one, both);

  mixer.halt(second);
  render();
  render();
  EXPECT_EQ(energy(buffer), 0.0);
}

// A song hands its messages on in time, but never more than a set number
// per block: a file with a million note-ons at one instant costs each sound
// callback a bounded amount of work, and the song still ends on time.
TEST_F(MixerFixture, DenseSongIsHandedOnAFewMessagesPerCallback) {
  if (findSoundFont()) installSynthOrSkip();
  constexpr int Callback = 4096;
  constexpr std::size_t MostPerCallback = Callback / Mixer::BlockFrames * Mixer::MostMessagesPerBlock;
  MidiSong dense;
  dense.lengthMicros = 200'000;  // 8820 frames: the end comes in the third callback
  for (int i = 0; i < 1'000'000; ++i) {
    dense.messages.push_back({0, 0x90, static_cast<std::uint8_t>(24 + i % 96), 100});
  }
  const auto id = addTrack();
  ASSERT_TRUE(mixer.loadSong(id, std::move(dense)));
  mixer.play(id, 4);

  std::size_t played = 0;
  for (int callback = 0; callback < 3; ++callback) {
    render(Callback);
    const std::size_t now = mixer.messagesPlayed(id);
    EXPECT_GT(now, played) << "the song goes on in every callback";
    EXPECT_LE(now - played, MostPerCallback);
    played = now;
  }
  EXPECT_EQ(ends, std::vector<std::uint64_t>{4}) << "a song late on its messages still ends at its length";
  mixer.rewind(id);
  EXPECT_EQ(mixer.messagesPlayed(id), 0u);
}

// An ordinary song, bursts of chords included, loses none of its messages.
TEST_F(MixerFixture, OrdinarySongHandsOnEveryMessage) {
  MidiSong song = test::song(0.5);
  for (int i = 0; i < 3 * Mixer::MostMessagesPerBlock; ++i) {  // a burst at one instant
    song.messages.push_back({100'000, 0xB0, 7, 100});
  }
  std::stable_sort(song.messages.begin(), song.messages.end(),
                   [](const MidiMessage& a, const MidiMessage& b) { return a.micros < b.micros; });
  const std::size_t count = song.messages.size();
  const auto id = addTrack();
  ASSERT_TRUE(mixer.loadSong(id, std::move(song)));
  mixer.play(id, 1);
  while (ends.empty()) render();
  EXPECT_EQ(mixer.messagesPlayed(id), count);
}

TEST_F(MixerFixture, SongEndsWithItsLastEventWhileItsNotesRingOn) {
  installSynthOrSkip();
  const auto id = addTrack();
  ASSERT_TRUE(mixer.loadSong(id, test::song(0.2)));
  const std::int64_t length = mixer.length(id);
  mixer.play(id, 3);
  int rendered = 0;
  while (ends.empty() && rendered < Mixer::SampleRate) {
    render();
    rendered += Block;
  }
  ASSERT_EQ(ends, std::vector<std::uint64_t>{3});
  EXPECT_LT(rendered - length, Block);
  // The release of the last notes is still heard after the end.
  render();
  EXPECT_GT(energy(buffer), 0.0);
}


// A short song rendered once plays back as the synthesizer plays it, through
// every way the game drives a song: played through with its release,
// restarted for each item, halted and resumed mid-song (back to the
// synthesizer, its instruments and controllers as the song left them),
// halted or rewound while its release rings.
struct Step {
  enum Op { Play, Halt, Rewind, Render } op;
  double seconds = 0;  // for Render
};

struct RenditionCase {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const RenditionCase& c, std::ostream* os) { *os << c.name; }

// Two instruments and a drum, with program changes, volume, pan and pitch
// bend along the way, and notes held across the places a case halts.
MidiSong richSong() {
  MidiSong song;
  song.lengthMicros = 800'000;
  auto at = [&song](int millis, int status, int data1, int data2 = 0) {
    song.messages.push_back({millis * 1000LL, static_cast<std::uint8_t>(status),
                             static_cast<std::uint8_t>(data1), static_cast<std::uint8_t>(data2)});
  };
  at(0, 0xC0, 11);
  at(0, 0xB0, 7, 90);
  at(0, 0xC1, 32);
  at(0, 0x90, 64, 100);
  at(0, 0x91, 40, 110);
  at(0, 0x99, 36, 120);
  at(150, 0xE0, 0, 80);
  at(300, 0x80, 64);
  at(300, 0x90, 67, 90);
  at(300, 0xB1, 10, 20);
  at(500, 0x81, 40);
  at(500, 0x91, 43, 100);
  at(700, 0x80, 67);
  at(800, 0x81, 43);
  return song;
}

class RenditionPlays : public ::testing::TestWithParam<RenditionCase> {};

TEST_P(RenditionPlays, SoundsAsTheSynthesizerDoes) {
  auto path = findSoundFont();
  if (!path) GTEST_SKIP() << "no General MIDI soundfont installed";
  Mixer live;
  Mixer rendered;
  live.installSynth(Synth::load(*path, Mixer::SampleRate, Mixer::SongSlots));
  rendered.installSynth(Synth::load(*path, Mixer::SampleRate, Mixer::SongSlots));
  const auto liveTrack = live.addTrack({});
  const auto renderedTrack = rendered.addTrack({});
  ASSERT_TRUE(live.loadSong(liveTrack, richSong()));
  ASSERT_TRUE(rendered.loadSong(renderedTrack, richSong()));
  ASSERT_TRUE(rendered.renderSong(renderedTrack, 15));
  ASSERT_TRUE(rendered.isRendered(renderedTrack));

  double loudest = 0;
  double signal = 0;
  double difference = 0;
  std::vector<float> a(2 * Block);
  std::vector<float> b(2 * Block);
  for (const Step& step : GetParam().steps) {
    switch (step.op) {
      case Step::Play: live.play(liveTrack, 1); rendered.play(renderedTrack, 1); break;
      case Step::Halt: live.halt(liveTrack); rendered.halt(renderedTrack); break;
      case Step::Rewind: live.rewind(liveTrack); rendered.rewind(renderedTrack); break;
      case Step::Render:
        for (int done = 0; done < step.seconds * Mixer::SampleRate; done += Block) {
          live.render(a.data(), Block);
          rendered.render(b.data(), Block);
          for (std::size_t i = 0; i < a.size(); ++i) {
            loudest = std::max(loudest, static_cast<double>(std::abs(a[i])));
            signal += static_cast<double>(a[i]) * a[i];
            difference += static_cast<double>(a[i] - b[i]) * (a[i] - b[i]);
          }
          ASSERT_EQ(live.position(liveTrack), rendered.position(renderedTrack));
          ASSERT_EQ(live.messagesPlayed(liveTrack), rendered.messagesPlayed(renderedTrack));
          ASSERT_EQ(live.busy(), rendered.busy());
        }
        break;
    }
  }
  EXPECT_GT(loudest, 0.05);  // the case made sound
  // The same sound, 30 dB or more above the difference. A synthesizer that
  // has played before is not bit for bit a fresh one: what remains is far
  // below a wrong instrument, a shifted block or a cut release, each about
  // as loud as the sound itself.
  EXPECT_LT(difference, 1e-3 * signal) << "difference " << 10 * std::log10(difference / signal) << " dB";
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, RenditionPlays,
    ::testing::Values(
        RenditionCase{"PlayedThroughWithItsRelease", {{Step::Play}, {Step::Render, 3.0}}},
        RenditionCase{"RestartedForEachItem",
                      {{Step::Play}, {Step::Render, 0.2}, {Step::Halt}, {Step::Render, 0.02}, {Step::Rewind},
                       {Step::Play}, {Step::Render, 0.45}, {Step::Halt}, {Step::Render, 0.02}, {Step::Rewind},
                       {Step::Play}, {Step::Render, 2.0}}},
        RenditionCase{"HaltedAndResumedMidSong",
                      {{Step::Play}, {Step::Render, 0.35}, {Step::Halt}, {Step::Render, 0.1}, {Step::Play},
                       {Step::Render, 2.0}, {Step::Rewind}, {Step::Play}, {Step::Render, 1.0}}},
        RenditionCase{"HaltedWhileItsReleaseRings",
                      {{Step::Play}, {Step::Render, 0.9}, {Step::Halt}, {Step::Render, 0.5}}},
        RenditionCase{"RewoundAndReplayedWhileItsReleaseRings",
                      {{Step::Play}, {Step::Render, 0.9}, {Step::Play}, {Step::Render, 0.1}, {Step::Rewind},
                       {Step::Render, 0.2}, {Step::Play}, {Step::Render, 2.0}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The game restarts the falling tune for every item with a halt, a rewind
// and a play at once. The synthesizer then starts the notes again from the
// state of the ones it is letting go (a restart differs from the first play
// by about -12 dB, fading over half a second); from its rendition every
// restart is the first play again, as a fresh synthesizer plays it.
TEST_F(MixerFixture, EveryRestartSoundsLikeTheFirstPlay) {
  installSynthOrSkip();
  const auto id = addTrack();
  ASSERT_TRUE(mixer.loadSong(id, richSong()));
  ASSERT_TRUE(mixer.renderSong(id, 15));
  auto play = [&](int blocks) {
    std::vector<float> out(2 * Block * static_cast<std::size_t>(blocks));
    mixer.play(id, 1);
    for (int i = 0; i < blocks; ++i) mixer.render(out.data() + 2 * Block * i, Block);
    return out;
  };
  const std::vector<float> first = play(40);
  for (int blocks : {18, 3, 40}) {
    mixer.halt(id);
    mixer.rewind(id);
    const std::vector<float> again = play(blocks);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), first.begin())) << blocks;
  }

  auto path = findSoundFont();
  Mixer fresh;
  fresh.installSynth(Synth::load(*path, Mixer::SampleRate, Mixer::SongSlots));
  const auto track = fresh.addTrack({});
  ASSERT_TRUE(fresh.loadSong(track, richSong()));
  fresh.play(track, 1);
  std::vector<float> reference(first.size());
  for (std::size_t i = 0; i < reference.size(); i += 2 * Block) fresh.render(reference.data() + i, Block);
  double worst = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    worst = std::max(worst, static_cast<double>(std::abs(first[i] - reference[i])));
  }
  EXPECT_LT(worst, 1.0 / 32767);  // within the rounding of 16-bit samples
}

// Two songs opened together are both rendered: the second waits for the
// synthesizer instead of being refused while the first has it.
TEST_F(MixerFixture, SongsRenderedAtOnceAreRenderedInTurn) {
  installSynthOrSkip();
  const auto first = addTrack();
  const auto second = addTrack();
  ASSERT_TRUE(mixer.loadSong(first, test::song(2.0)));
  ASSERT_TRUE(mixer.loadSong(second, richSong()));
  bool firstKept = false;
  std::thread worker([&] { firstKept = mixer.renderSong(first, 15); });
  const bool secondKept = mixer.renderSong(second, 15);
  worker.join();
  EXPECT_TRUE(firstKept);
  EXPECT_TRUE(secondKept);
  EXPECT_TRUE(mixer.isRendered(first));
  EXPECT_TRUE(mixer.isRendered(second));
}

// A song is rendered only when that is safe and worth it; otherwise it is
// synthesized as it plays, as before.
TEST_F(MixerFixture, RendersOnlyAFreshShortSongWhileTheSynthesizerIsFree) {
  const auto id = addTrack();
  ASSERT_TRUE(mixer.loadSong(id, test::song(2.0)));
  EXPECT_FALSE(mixer.renderSong(id, 15)) << "no synthesizer";
  installSynthOrSkip();
  EXPECT_FALSE(mixer.renderSong(id, 1)) << "longer than asked";

  const auto other = addTrack();
  ASSERT_TRUE(mixer.loadSong(other, test::song(2.0)));
  mixer.play(other, 1);
  render();
  EXPECT_FALSE(mixer.renderSong(id, 15)) << "another song playing";
  mixer.halt(other);
  render();  // the halted notes go

  mixer.play(id, 1);
  render();
  mixer.halt(id);
  render();
  EXPECT_FALSE(mixer.renderSong(id, 15)) << "already played from its start";
  mixer.rewind(id);
  EXPECT_TRUE(mixer.renderSong(id, 15));
  EXPECT_FALSE(mixer.renderSong(id, 15)) << "rendered already";
  EXPECT_FALSE(mixer.isRendered(other));

  // A new song on the track drops the old one's rendition.
  ASSERT_TRUE(mixer.loadSong(id, test::song(0.5)));
  EXPECT_FALSE(mixer.isRendered(id));
}

}  // namespace
}  // namespace zembrolle
