// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/volume/LoudnessScale.h"

#include <cmath>

namespace zembrolle::loudness {

// Gives nullopt for a value of 0 or above the maximum, and for a maximum of 0 or less. For
// example, 100 of 1000 gives 20·log10(0.1) = -20 dB.
std::optional<double> attenuationDb(std::int32_t value, std::int32_t maximum) {
  if (maximum <= 0 || value <= 0 || value > maximum) return std::nullopt;
  return 20.0 * std::log10(static_cast<double>(value) / maximum);
}

long cubicSetting(std::int32_t value, std::int32_t maximum, long lowest, long highest) {
  // A reversed or empty raw range also gives `lowest`.
  if (maximum <= 0 || value <= 0 || highest <= lowest) return lowest;
  if (value >= maximum) return highest;
  const double fraction = std::cbrt(static_cast<double>(value) / maximum);
  // For example, 125 of 1000 on -100..900 gives cbrt(0.125) = 0.5, so the setting is -100 + 500 =
  // 400.
  return lowest + std::lround(fraction * static_cast<double>(highest - lowest));
}

std::optional<long> decibelSetting(std::int32_t value, std::int32_t maximum, long lowestCentiDb,
                                   long highestCentiDb) {
  // This returns the top of the range even for a value above the maximum, which attenuationDb
  // would reject.
  if (maximum > 0 && value >= maximum) return highestCentiDb;
  const std::optional<double> db = attenuationDb(value, maximum);
  if (!db) return std::nullopt;
  // For example, 10 of 1000 is -40 dB, so on a top of 600 the level is 600 - 4000 = -3400.
  const long level = highestCentiDb + std::lround(*db * 100.0);
  if (level < lowestCentiDb) return std::nullopt;
  return level;
}

}  // namespace zembrolle::loudness
