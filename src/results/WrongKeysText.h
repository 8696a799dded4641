// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The wrong keys of a character as the detailed log writes them: each key
// one entry, read back as one. A key that is a character of the file's set
// stands as itself; any other key is written as its name between "«" and
// "»": "«Backspace»", "«Invio»", "«Tab»", "«Canc»", and for a character the
// file's set cannot hold (AltGr+I's "→"), its code point, "«U+2192»", which
// the teacher's view shows as the character itself. A "«" typed is written
// "«U+00AB»", so a name is never taken for keys typed; an older row with a
// "«" that opens no name reads as before.

#include <QChar>
#include <QString>

namespace zembrolle {

// The name a teacher reads for a key that shows no character of its own
// (Backspace, Enter, Tab, Delete); empty for any other.
QString specialKeyName(QChar key);

// The keys, one QChar each, as the field's text (before the field's own
// quoting).
QString wrongKeysText(const QString& keys);
// That text read back, one QChar a key.
QString wrongKeysFromText(const QString& text);

}  // namespace zembrolle
