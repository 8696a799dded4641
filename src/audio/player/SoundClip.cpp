#include "audio/player/SoundClip.h"

#include <sndfile.h>

#include <cmath>
#include <memory>

namespace zembrolle {

namespace {

constexpr sf_count_t LongestClipSeconds = 60;

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate) {
  if (fromRate == toRate || samples.empty()) return samples;
  const double step = static_cast<double>(fromRate) / toRate;
  const auto count = static_cast<std::size_t>(std::ceil(static_cast<double>(samples.size()) / step));
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double where = static_cast<double>(i) * step;
    const auto left = static_cast<std::size_t>(where);
    const auto right = std::min(left + 1, samples.size() - 1);
    const auto fraction = static_cast<float>(where - static_cast<double>(left));
    out[i] = samples[left] + (samples[right] - samples[left]) * fraction;
  }
  return out;
}

std::optional<std::vector<float>> loadSoundClip(const std::string& path, int sampleRate) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file || info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0 ||
      info.frames > LongestClipSeconds * info.samplerate) {
    return std::nullopt;
  }

  // Mixed down to one channel: the effects are heard from the middle.
  std::vector<float> mono;
  mono.reserve(static_cast<std::size_t>(info.frames));
  std::vector<float> block(static_cast<std::size_t>(4096 * info.channels));
  for (;;) {
    const sf_count_t got = sf_readf_float(file.get(), block.data(), 4096);
    if (got <= 0) break;
    for (sf_count_t f = 0; f < got; ++f) {
      float sum = 0;
      for (int c = 0; c < info.channels; ++c) sum += block[static_cast<std::size_t>(f * info.channels + c)];
      mono.push_back(sum / static_cast<float>(info.channels));
    }
  }
  if (mono.empty()) return std::nullopt;
  return resample(mono, info.samplerate, sampleRate);
}

}  // namespace zembrolle
