// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsview/LevelName.h"

namespace zembrolle {

QString levelShortName(int level, const QString& none) {
  return level > 0 ? QStringLiteral("Liv.%1").arg(level) : none;
}

}  // namespace zembrolle
