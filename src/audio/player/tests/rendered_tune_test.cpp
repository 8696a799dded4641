// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A MIDI file plays from the rendition beside it only when that rendition
// was made from the very same bytes and is whole; a school's replaced MIDI
// file, a missing, damaged or foreign rendition all leave the song to the
// synthesizer, as a MIDI file without a rendition. A rendered song plays
// and loops as a synthesized one, without the synthesizer, and sounds as
// the synthesizer would have played it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <string>

#include "TestMedia.h"
#include "audio/player/MediaLoad.h"
#include "audio/player/MediaPlayer.h"
#include "audio/player/RenderedTune.h"
#include "audio/player/Synth.h"
#include "audio/player/TuneStream.h"
#include "testsupport/PulledSound.h"

namespace zembrolle {
namespace {

constexpr double SongSeconds = 1.0;
constexpr double ReleaseSeconds = 0.3;

// Parses the MIDI bytes and times them with the mixer, giving the song's length in frames; both
// load outcomes below must report exactly this length.
std::int64_t songFrames(const test::Bytes& midi) { return Mixer::timeSong(*parseMidiSong(midi)).length; }

// Reads a whole file into test::Bytes, so a rendition can be cut in half or two renditions
// compared byte for byte.
test::Bytes fileBytes(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

// Writes `tune.mid` and, as `rendition` makes it, `tune.flac` beside it.
struct Case {
  // Label shown by SCOPED_TRACE when a case fails.
  const char* name;
  // Gets the folder after tune.mid is already in it, plus the MIDI bytes; it writes, damages or
  // leaves out tune.flac.
  std::function<void(test::MediaFolder& folder, const test::Bytes& midi)> rendition;
  // True when loading must yield a RenderedSong, false when it must fall back to a
  // Mixer::TimedSong.
  bool rendered;
};

// Writes `seconds` of numbered test frames as tune.flac; an empty `fingerprint` means the
// fingerprint of `midi` itself, so only the case that needs another one passes it.
void writeRendition(test::MediaFolder& folder, const test::Bytes& midi, double seconds, int rate = Mixer::SampleRate,
                    const std::string& fingerprint = {}) {
  // Truncates to whole frames, for example 1.3 s at 22050 Hz gives 28665 frames.
  const auto frames = static_cast<std::int64_t>(seconds * rate);
  // A failed ASSERT here returns from this helper only, so the failure is recorded and the calling
  // case loop goes on.
  ASSERT_TRUE(writeRenderedTune(folder.path("tune.flac").toStdString(), test::numberedFrames(frames), rate,
                                fingerprint.empty() ? tuneFingerprint(midi) : fingerprint));
}

// Only the first two cases expect the rendition to be used: a whole one with its release, and one
// exactly as long as the song.
const Case Cases[] = {
    {"the rendition of these very bytes",
     [](auto& folder, const auto& midi) { writeRendition(folder, midi, SongSeconds + ReleaseSeconds); }, true},
    {"a rendition without a release",
     [](auto& folder, const auto& midi) { writeRendition(folder, midi, SongSeconds); }, true},
    {"no rendition", [](auto&, const auto&) {}, false},
    {"the MIDI file replaced by the school",
     [](auto& folder, const auto&) { writeRendition(folder, test::songBytes(SongSeconds * 2), SongSeconds * 2); },
     false},
    {"the rendition of a MIDI file one byte apart",
     [](auto& folder, auto midi) {
       // `midi` is taken by value here, so flipping its last bit leaves tune.mid on disk untouched
       // while the rendition carries the fingerprint of the altered bytes.
       midi.back() ^= 1;
       writeRendition(folder, midi, SongSeconds + ReleaseSeconds, Mixer::SampleRate, tuneFingerprint(midi));
     },
     false},
    {"a rendition cut in half",
     [](auto& folder, const auto& midi) {
       // Writes a whole rendition, then keeps only the first half of its bytes, so the file starts
       // out valid but ends early.
       writeRendition(folder, midi, SongSeconds + ReleaseSeconds);
       auto bytes = fileBytes(folder.path("tune.flac"));
       bytes.resize(bytes.size() / 2);
       folder.write("tune.flac", bytes);
     },
     false},
    {"a rendition shorter than its song",
     [](auto& folder, const auto& midi) { writeRendition(folder, midi, SongSeconds / 2); }, false},
    {"a rendition far longer than its song with its release",
     [](auto& folder, const auto& midi) {
       // One second beyond the song plus the longest release TuneStream allows.
       writeRendition(folder, midi, SongSeconds + TuneStream::LongestReleaseSeconds + 1);
     },
     false},
    {"a rendition at another rate",
     [](auto& folder, const auto& midi) { writeRendition(folder, midi, SongSeconds + ReleaseSeconds, 22050); }, false},
    {"random bytes", [](auto& folder, const auto&) { folder.write("tune.flac", test::randomBytes(5000, 3)); }, false},
    {"a WAV file under the rendition's name",
     [](auto& folder, const auto&) { folder.write("tune.flac", test::clipBytes(SongSeconds + 0.1, 44100, 2)); },
     false},
    {"a folder under the rendition's name", [](auto& folder, const auto&) { QDir(folder.folder()).mkdir("tune.flac"); },
     false},
};

TEST(RenderedTune, AMidiFilePlaysFromItsRenditionOnlyWhenTheRenditionIsOfItsBytesAndWhole) {
  const test::Bytes midi = test::songBytes(SongSeconds);
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.name);
    test::MediaFolder folder;
    // Each case gets a fresh folder, so no tune.flac is left over from an earlier case.
    const QString path = folder.write("tune.mid", midi);
    c.rendition(folder, midi);
    // Given the .mid path; the rendition is found beside it under the same base name.
    LoadedMedia media = loadMediaFile(path);
    if (c.rendered) {
      auto* rendered = std::get_if<RenderedSong>(&media);
      ASSERT_NE(rendered, nullptr);
      // Even when the rendition holds release frames after the song, the reported length is the
      // song's timed length, not the file's.
      EXPECT_EQ(rendered->length, songFrames(midi)) << "the song ends where its MIDI file ends";
    } else {
      auto* song = std::get_if<Mixer::TimedSong>(&media);
      ASSERT_NE(song, nullptr) << "the synthesizer plays it";
      EXPECT_EQ(song->length, songFrames(midi));
    }
  }
}

TEST(RenderedTune, TheRenditionSitsBesideItsMidiFileUnderItsNameAndItsBytesDependOnlyOnTheSamples) {
  // Only the extension changes; the folder and base name are kept as given, relative or absolute.
  EXPECT_EQ(renderedTunePath("/usr/share/zembrolle/trentatre.mid"), "/usr/share/zembrolle/trentatre.flac");
  EXPECT_EQ(renderedTunePath("discesa01.mid"), "discesa01.flac");
  test::MediaFolder folder;
  const auto samples = test::numberedFrames(20000);
  // The same samples and fingerprint are written twice; the two files must then be equal byte for
  // byte.
  ASSERT_TRUE(writeRenderedTune(folder.path("a.flac").toStdString(), samples, Mixer::SampleRate, "ab"));
  ASSERT_TRUE(writeRenderedTune(folder.path("b.flac").toStdString(), samples, Mixer::SampleRate, "ab"));
  EXPECT_EQ(fileBytes(folder.path("a.flac")), fileBytes(folder.path("b.flac"))) << "a build renders the same file";
}

// The game's players over a rendered song: ends, restarts and resumes as
// with a synthesized one, and nothing loads the synthesizer.
TEST(RenderedTune, ARenderedSongEndsRestartsAndResumesWithoutTheSynthesizer) {
  const test::Bytes midi = test::songBytes(SongSeconds);
  test::MediaFolder folder;
  const QString path = folder.write("tune.mid", midi);
  writeRendition(folder, midi, SongSeconds + ReleaseSeconds);
  test::PulledSound sound;
  MediaPlayer player(sound.engine, path);
  QSignalSpy done(&player, &MediaPlayer::done);
  player.command(PlayerCommand::Open);
  ASSERT_TRUE(player.isOpen());
  // The length in seconds is the song's frames divided by the mixer rate, so the release frames
  // are not counted.
  EXPECT_DOUBLE_EQ(player.length(), static_cast<double>(songFrames(midi)) / Mixer::SampleRate);

  player.command(PlayerCommand::Play);
  // Pulls output until the position passes 0.3 s; Stop then has to freeze the position.
  ASSERT_TRUE(sound.output->pullUntil([&] { return player.position() > 0.3; }));
  player.command(PlayerCommand::Stop);
  const double place = player.position();
  sound.output->pull(0.2);
  EXPECT_EQ(player.position(), place) << "a stopped song keeps its place";
  player.command(PlayerCommand::Play);
  // After resuming, pulls until `done` is emitted once at the song's end.
  ASSERT_TRUE(sound.output->pullUntil([&] { return !done.isEmpty(); }));
  EXPECT_EQ(done.at(0).at(0).toInt(), MediaPlayer::Successful);
  // The mixer is still busy because the release frames after the song's end keep playing after
  // `done`.
  EXPECT_TRUE(sound.engine.mixer().busy()) << "its release rings on after its end";

  player.command(PlayerCommand::Prev);
  EXPECT_EQ(player.position(), 0.0);
  player.command(PlayerCommand::Play);
  ASSERT_TRUE(sound.output->pullUntil([&] { return done.size() == 2; })) << "it plays again from its start";
  // Pulls a little longer than the release, so the second play's tail has fully ended before
  // `busy` is checked.
  sound.output->pull(ReleaseSeconds + 0.1);
  EXPECT_FALSE(sound.engine.mixer().busy()) << "the release ends with the rendition";
  // The whole sequence ran from the rendition, so the mixer never had a synthesizer installed.
  EXPECT_FALSE(sound.engine.mixer().hasSynth()) << "no soundfont was read";
}

// Halted mid-way, a rendered song resumes from its place, rising over a few
// milliseconds instead of jumping mid-wave to full level (a click).
TEST(RenderedTune, ARenderedSongResumedMidWayRisesFromSilence) {
  test::MediaFolder folder;
  const std::string flac = folder.path("tune.flac").toStdString();
  constexpr std::int64_t Frames = Mixer::SampleRate;
  // One second of numbered frames, where frame f has left value f+1 on the 16-bit scale; frame
  // 2047 therefore gives 2048/32767.
  ASSERT_TRUE(writeRenderedTune(flac, test::numberedFrames(Frames), Mixer::SampleRate, "f"));
  std::string problem;
  auto stream = TuneStream::open(flac, "f", Mixer::SampleRate, Frames, problem, TuneStream::Feeding::ByCaller);
  ASSERT_TRUE(stream) << problem;
  Mixer mixer;
  const auto track = mixer.addTrack({});
  ASSERT_TRUE(mixer.loadStream(track, std::move(stream), Frames));
  std::vector<float> out(2 * 2048);
  mixer.play(track, 1);
  mixer.render(out.data(), 2048);
  // Index 2*2047 is the left channel of the last frame rendered from the start.
  EXPECT_NEAR(out[2 * 2047], 2048.0f / 32767, 1e-6) << "a play from the start is not faded";
  // After halt, play resumes at frame 2048, the first frame not yet rendered.
  mixer.halt(track);
  mixer.play(track, 2);
  mixer.render(out.data(), 2048);
  const float full = 2049.0f / 32767;  // the level of frame 2048, where it resumes
  EXPECT_LT(std::abs(out[0]), full / 50) << "no jump to the level where it stopped";
  // Frame 4095 carries 4096/32767; reaching it exactly means the rise is finished within the 2048
  // frames rendered.
  EXPECT_NEAR(out[2 * 2047], 4096.0f / 32767, 1e-6) << "full level within 10 ms";
}

// The rendition made at build time is the synthesizer's own sound: played
// from it the song gives the samples the synthesizer gives while it plays
// the song, to the last bit of the 16-bit rendition, so the same loudness.
TEST(RenderedTune, ARenditionSoundsAsTheSynthesizerPlayingTheSong) {
  const auto font = findSoundFont();
  if (!font) GTEST_SKIP() << "no General MIDI soundfont installed";
  const test::Bytes midi = test::songBytes(SongSeconds);
  const Mixer::TimedSong song = Mixer::timeSong(*parseMidiSong(midi));
  test::MediaFolder folder;
  const std::string flac = folder.path("tune.flac").toStdString();
  {
    // Scoped so this synthesizer is gone before the two mixers are built; the live mixer loads its
    // own fresh one from the same font.
    auto synth = Synth::load(*font, Mixer::SampleRate, Mixer::SongSlots);
    ASSERT_TRUE(synth);
    // The synthesizer's output for the whole song is stored as the rendition, fingerprinted with
    // the MIDI bytes.
    ASSERT_TRUE(writeRenderedTune(flac, Mixer::synthesize(*synth, 0, song), Mixer::SampleRate, tuneFingerprint(midi)));
  }
  Mixer synthesized;
  synthesized.installSynth(Synth::load(*font, Mixer::SampleRate, Mixer::SongSlots));
  const auto live = synthesized.addTrack({});
  ASSERT_TRUE(synthesized.loadSong(live, song));
  Mixer rendered;
  std::string problem;
  auto stream = TuneStream::open(flac, tuneFingerprint(midi), Mixer::SampleRate, song.length, problem,
                                 TuneStream::Feeding::ByCaller);
  ASSERT_TRUE(stream) << problem;
  // Kept before the stream is moved into the mixer, because with ByCaller feeding the loop must
  // call fill() itself while `rendered` owns the stream.
  TuneStream& feed = *stream;
  const auto fromFile = rendered.addTrack({});
  ASSERT_TRUE(rendered.loadStream(fromFile, std::move(stream), song.length));

  synthesized.play(live, 1);
  rendered.play(fromFile, 1);
  constexpr int Block = 1024;
  std::vector<float> a(2 * Block), b(2 * Block);
  double energy = 0, largestGap = 0;
  // Runs a quarter second past the song's length, so the release tail is compared too, in blocks
  // of 1024 frames.
  for (std::int64_t done = 0; done < song.length + Mixer::SampleRate / 4; done += Block) {
    // Decodes ahead before the block is rendered; without it, the rendered side would give silence
    // where the file has sound.
    feed.fill();
    synthesized.render(a.data(), Block);
    rendered.render(b.data(), Block);
    for (int i = 0; i < 2 * Block; ++i) {
      // Energy is summed from the live side only, to show the song was not silent on both sides.
      energy += static_cast<double>(a[i]) * a[i];
      largestGap = std::max(largestGap, static_cast<double>(std::abs(a[i] - b[i])));
    }
  }
  EXPECT_GT(energy, 1.0) << "the song was heard";
  // 1/32767 is one step of 16-bit quantisation on the float scale.
  EXPECT_LE(largestGap, 1.0 / 32767) << "no more apart than 16-bit rounding";
}

}  // namespace
}  // namespace zembrolle
