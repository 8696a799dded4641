// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The end-of-round summary shown on the main window.

#include <QString>

#include "typing/RoundRecord.h"

namespace zembrolle {

// " ####0": a space, then the whole number with no thousands separator,
// padded with blanks or cut to 10 characters.
QString summaryValueField(int value);

// Line-feed separated lines, starting with an empty line and ending with a
// line feed: the closing sentence, the invitation to write the results down,
// then exercise, points, errors and progress under 12-character labels.
QString summaryText(const RoundRecord& record);

}  // namespace zembrolle
