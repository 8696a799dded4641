// Sound files decode to one channel at the mixer's rate with their length
// and level kept; files that hold no sound are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
