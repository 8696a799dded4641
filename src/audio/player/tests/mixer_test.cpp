// The mixer keeps each track's place through play, halt and rewind, reports
// an end exactly once and only when a track reaches it, mixes clips and songs
// together, and keeps two songs on channels of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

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

}  // namespace
}  // namespace zembrolle
