// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound files decode to one channel at the mixer's rate with their length
// and level kept; files that hold no sound are refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "TestMedia.h"
#include "audio/player/SoundClip.h"
#include "audio/player/WavFileWriter.h"

namespace zembrolle {
namespace {

constexpr int MixRate = 44100;

TEST(SoundClip, DecodesToOneChannelAtTheMixingRate) {
  struct Case {
    int rate, channels;
  };
  for (const Case& c : {Case{22050, 1}, Case{44100, 1}, Case{48000, 2}, Case{8000, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " channel(s)");
    test::MediaFolder folder;
    const double seconds = 0.25;
    const QString path = folder.write("tone.wav", test::clipBytes(seconds, c.rate, c.channels));
    auto clip = loadSoundClip(path.toStdString(), MixRate);
    ASSERT_TRUE(clip.has_value());
    EXPECT_NEAR(static_cast<double>(clip->size()), seconds * MixRate, 2.0);
    // The tone's 0.5 peak survives mixing down and resampling.
    const float peak = *std::max_element(clip->begin(), clip->end());
    EXPECT_NEAR(peak, 0.5, 0.02);
  }
}

// Opposite channels cancel: the mix-down is the channels' average, not one of them.
TEST(SoundClip, MixesChannelsDownByAveraging) {
  test::MediaFolder folder;
  std::vector<float> stereo;
  for (int i = 0; i < 100; ++i) {
    stereo.push_back(0.6f);
    stereo.push_back(-0.2f);
  }
  const QString path = folder.write("pair.wav", wavFileBytes(stereo, MixRate, 2));
  auto clip = loadSoundClip(path.toStdString(), MixRate);
  ASSERT_TRUE(clip.has_value());
  for (float s : *clip) EXPECT_NEAR(s, 0.2, 1e-3);
}

TEST(SoundClip, RefusesFilesWithoutSound) {
  test::MediaFolder folder;
  const std::vector<std::pair<QString, test::Bytes>> cases = {
      {"random.wav", test::randomBytes(5000, 7)},
      {"empty.wav", {}},
      {"no-samples.wav", wavFileBytes({}, 22050)},
      {"song.wav", test::songBytes(0.5)},
  };
  for (const auto& [name, bytes] : cases) {
    const QString path = folder.write(name, bytes);
    EXPECT_FALSE(loadSoundClip(path.toStdString(), MixRate).has_value()) << name.toStdString();
  }
  EXPECT_FALSE(loadSoundClip(folder.path("missing.wav").toStdString(), MixRate).has_value());
}

// Files kept as regression cases: crafted headers that claim more than a
// sound effect may cost are refused before anything is allocated for them.
TEST(SoundClip, CraftedFilesAreRefusedAndAnOddRateStillPlays) {
  struct Case {
    const char* file;
    std::optional<std::size_t> samples;  // nullopt: refused
  };
  const Case cases[] = {
      {"aifc-four-billion-frames.aifc", std::nullopt},       // 16 GiB asked for by a 60-byte file
      {"flac-655350hz-1ch-59s-silence.flac", std::nullopt},  // beyond any real rate
      {"flac-192000hz-2ch-59s-silence.flac", std::nullopt},  // a real rate, too many samples
      {"wav-15hz-5-frames.wav", 5 * MixRate / 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto clip = loadSoundClip(test::regressionPath("sound_clip", c.file).toStdString(), MixRate);
    ASSERT_EQ(clip.has_value(), c.samples.has_value());
    if (clip) {
      EXPECT_EQ(clip->size(), *c.samples);
    }
  }
}

// What a header may claim: channels, rate and length within the limits.
TEST(SoundClip, HeadersBeyondTheLimitsAreRefused) {
  using Limits = SoundClipLimits;
  struct Case {
    int rate, channels;
    std::int64_t frames;
    bool accepted;
  };
  const Case cases[] = {
      {44100, Limits::MostChannels, 100, true},
      {44100, Limits::MostChannels + 1, 100, false},
      {Limits::HighestRate, 1, 100, true},
      {Limits::HighestRate + 1, 1, 100, false},
      {2000, 1, 2000 * Limits::LongestSeconds, true},
      {2000, 1, 2000 * Limits::LongestSeconds + 1, false},
  };
  test::MediaFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " channels, " << c.frames << " frames");
    const std::vector<float> samples(static_cast<std::size_t>(c.frames * c.channels), 0.1f);
    const QString path = folder.write("limits.wav", wavFileBytes(samples, c.rate, c.channels));
    EXPECT_EQ(loadSoundClip(path.toStdString(), MixRate).has_value(), c.accepted);
  }
}

// Only a regular file of a sensible size is read: a pipe would block the
// program, a folder or a huge file cost it for nothing.
TEST(SoundClip, OnlyRegularFilesOfASensibleSizeAreRead) {
  test::MediaFolder folder;
  QDir(folder.folder()).mkdir(QStringLiteral("folder.wav"));
  QFile huge(folder.write("huge.wav", test::clipBytes(0.1)));
  ASSERT_TRUE(huge.resize(SoundClipLimits::LargestFileBytes + 1));
  std::vector<QString> names = {QStringLiteral("folder.wav"), QStringLiteral("huge.wav")};
#ifdef Q_OS_UNIX
  ASSERT_EQ(::mkfifo(folder.path("pipe.wav").toLocal8Bit().constData(), 0600), 0);
  names.push_back(QStringLiteral("pipe.wav"));
#endif
  for (const QString& name : names) {
    EXPECT_FALSE(loadSoundClip(folder.path(name).toStdString(), MixRate).has_value()) << name.toStdString();
  }
}

// A float file may hold values no sound device should get: what is not a
// number becomes silence, what is too loud full scale.
TEST(SoundClip, UnplayableFloatSamplesAreTamed) {
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 1e30f, -5.0f, 0.5f};
  // 32-bit float WAV, one channel, at the mixing rate.
  const auto dataBytes = static_cast<std::uint32_t>(sizeof values);
  test::Bytes bytes;
  const auto put = [&bytes](const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  };
  const auto u32 = [&put](std::uint32_t v) { put(&v, 4); };
  const auto u16 = [&put](std::uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  u32(36 + dataBytes);
  put("WAVEfmt ", 8);
  u32(16);
  u16(3);  // IEEE float
  u16(1);
  u32(MixRate);
  u32(MixRate * 4);
  u16(4);
  u16(32);
  put("data", 4);
  u32(dataBytes);
  put(values, sizeof values);

  test::MediaFolder folder;
  const auto clip = loadSoundClip(folder.write("float.wav", bytes).toStdString(), MixRate);
  ASSERT_TRUE(clip.has_value());
  const std::vector<float> expected = {0.0f, 0.0f, 0.0f, 1.0f, -1.0f, 0.5f};
  EXPECT_EQ(*clip, expected);
}

// Upsampling from any integer rate stays within the clip: the last output
// sample never reads past the last input sample, and the count is exact.
TEST(SoundClip, ResamplingFromAnyRateStaysWithinTheClip) {
  for (int fromRate = 1; fromRate <= 2000; ++fromRate) {
    for (std::size_t frames = 1; frames <= 8; ++frames) {
      std::vector<float> ramp(frames);
      for (std::size_t i = 0; i < frames; ++i) ramp[i] = static_cast<float>(i + 1);
      const auto out = resample(ramp, fromRate, MixRate);
      const auto expected = (frames * MixRate + static_cast<std::size_t>(fromRate) - 1) / static_cast<std::size_t>(fromRate);
      ASSERT_EQ(out.size(), expected) << fromRate << " Hz, " << frames << " frames";
      for (float s : out) {
        ASSERT_TRUE(s >= 1.0f && s <= static_cast<float>(frames)) << fromRate << " Hz, " << frames << " frames";
      }
    }
  }
  EXPECT_TRUE(resample({1.0f}, 0, MixRate).empty());
  EXPECT_TRUE(resample({1.0f}, MixRate, -1).empty());
}

// Resampling keeps the duration and passes through the original samples.
TEST(SoundClip, ResamplingKeepsDurationAndSamples) {
  const std::vector<float> ramp = {0.0f, 0.25f, 0.5f, 0.75f};
  for (int factor : {1, 2, 4}) {
    auto out = resample(ramp, 11025, 11025 * factor);
    ASSERT_EQ(out.size(), ramp.size() * static_cast<std::size_t>(factor));
    for (std::size_t i = 0; i < ramp.size(); ++i) EXPECT_FLOAT_EQ(out[i * static_cast<std::size_t>(factor)], ramp[i]);
    // Between two samples, a value between them.
    if (factor > 1) {
      EXPECT_FLOAT_EQ(out[1], 0.25f / static_cast<float>(factor));
    }
  }
}

}  // namespace
}  // namespace zembrolle
