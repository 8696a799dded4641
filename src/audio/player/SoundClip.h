#pragma once
// Decodes a sound file (WAV and whatever else libsndfile reads) into one
// channel at the mixer's rate, ready to be mixed without further work.

#include <optional>
#include <string>
#include <vector>

namespace zembrolle {

// nullopt when the file is missing, unreadable, empty or longer than a
// sound effect could sensibly be (a minute).
std::optional<std::vector<float>> loadSoundClip(const std::string& path, int sampleRate);

// Linear resampling of one channel from `fromRate` to `toRate`.
std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate);

}  // namespace zembrolle
