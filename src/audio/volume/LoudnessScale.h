// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a knob value becomes a setting of a mixer control whose own scale is
// not linear in magnitude. The knob's value is a fraction of the control's
// maximum meant as a magnitude (as on a mixer that is linear in magnitude):
// value / maximum is an attenuation of 20·log10(value / maximum) dB. The ALSA
// backend applies that attenuation through the control's dB range when the
// control has one, otherwise on the cubic scale of PulseAudio and PipeWire.

#include <cstdint>
#include <optional>

namespace zembrolle::loudness {

// 20·log10(value / maximum), in dB: 0 at the maximum, minus infinity at 0.
// Values outside 1..maximum give no attenuation (nullopt).
std::optional<double> attenuationDb(std::int32_t value, std::int32_t maximum);

// The raw setting, in lowest..highest, of a control read on a cubic scale
// (the sound server's loudness is the cube of its setting's fraction): the
// same attenuation as value / maximum on a linear scale, so lowest +
// (highest - lowest) · cbrt(value / maximum), rounded. 0 gives `lowest`.
long cubicSetting(std::int32_t value, std::int32_t maximum, long lowest, long highest);

// The level, in hundredths of a dB, to ask of a control whose dB range is
// lowestCentiDb..highestCentiDb: the attenuation taken from the top of the
// range. Nothing (nullopt) when it is below the range, or value is 0: the
// control then goes to its lowest setting.
std::optional<long> decibelSetting(std::int32_t value, std::int32_t maximum, long lowestCentiDb,
                                   long highestCentiDb);

}  // namespace zembrolle::loudness
