// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The control value a position of the volume knob stands for.

#include <cstdint>
#include <optional>

namespace zembrolle {

// Position 150 would be the control's maximum, so the knob's usual top
// position 100 gives two thirds of it.
inline constexpr int KnobFullScale = 150;

// nPosition × maximum / 150, rounded to the nearest integer with ties going
// to the even neighbour. The product is a 32-bit signed one: when it does not
// fit there is no value, and the caller sends nothing.
std::optional<std::int32_t> valueForKnobPosition(std::int16_t nPosition, std::int32_t maximum);

}  // namespace zembrolle
