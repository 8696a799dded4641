// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typing/ItemRecord.h"

#include <cmath>

namespace zembrolle {

QString outcomeText(ItemRecord::Outcome outcome) {
  switch (outcome) {
    case ItemRecord::Outcome::Colpito:
      return QStringLiteral("colpito");
    case ItemRecord::Outcome::Atterrato:
      return QStringLiteral("atterrato");
    case ItemRecord::Outcome::Interrotto:
      return QStringLiteral("interrotto");
  }
  // The switch covers every enumerator; a value outside them, such as one cast from a stray
  // integer, falls through to an empty string.
  return {};
}

}  // namespace zembrolle
